# The focus follows focus, click, paste and type; a closed window takes no more events.
start
focus Button2
expect focus = "Button2"
focus ComboBox3
expect focus = "ComboBox3"
set Label33 "program set"
expect focus = "ComboBox3"
expect Label33.text = "program set"
paste E_Byte39 "ABC"
expect focus = "E_Byte39"
expect E_Byte39.text = "AB"
type E_Byte39 "1F"
expect E_Byte39.text = "1F"
close
expect window.closed = "true"
click Button2
focus SendAS
expect focus = "E_Byte39"
