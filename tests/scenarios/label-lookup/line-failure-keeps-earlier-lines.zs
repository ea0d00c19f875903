# A byte number written with a letter stops the reading: the message shows
# " Line: " and the rest of that line; the lines before it stay, the lines
# after it are not read, and the closing steps still run.
file Labels/PN1-UNIT-3Byte.xpl <<E
; full name
LC,00,0,Zero
LC,00,1,One
LC,0A,2,Two
LC,00,3,Three
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 UNIT
expect messages = " Line: 2,Two"
expect labels.0.text.0 = "0,Zero"
expect labels.0.text.1 = "1,One"
expect labels.0.text.2 = ""
expect labels.0.text.3 = ""
expect Label11.text = "Zero"
expect Label12.text = "One"
expect window.caption = "Ver.1.0.6.24 - PN1 UNIT | 3 bytes"
expect missing Labels/temp.xpl
