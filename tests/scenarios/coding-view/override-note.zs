# An override entry replaces its bit's label in the override red; a note in
# [[ ]] goes to Label38, cut to 15 characters. The byte box and the binary
# view become read-only until a byte without override is shown.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,3=1,Locked[[not to be changed by the user]]
LC,01,2=1,[[whole]]
; end of section
END
start 080000 PN1 MOD
expect Label14.text = "Locked"
expect Label14.color = "#E31A0F"
expect Label38.visible = "true"
expect Label38.text = "not to be chang..."
expect state.OverrideNote = "not to be changed by the user"
expect E_Byte0.readonly = "true"
expect Edit3.readonly = "true"
# a text that begins with [[ is shown whole, without a note
click E_Byte1
expect Label13.text = "[[whole]]"
expect Label13.color = "#E31A0F"
expect Label14.text = ""
expect Label14.color = "#000000"
expect Label38.visible = "false"
expect E_Byte0.readonly = "false"
expect E_Byte1.readonly = "true"
expect Edit3.readonly = "true"
click E_Byte2
expect Edit3.readonly = "false"
expect E_Byte1.readonly = "false"
expect Label13.color = "#000000"
expect messages = ""
