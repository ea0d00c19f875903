# A label file of binary bytes found at start-up: the reader stops at the first
# byte number it cannot read and says so with that line, its control bytes
# shown as "?"; the coding is shown, stays editable and is returned at close.
bytes Labels/PN1-UNIT-3Byte.xpl "\x00\xff\xfe\x01\r\nLC,00,0,Kept\r\nLC,\x00\x01,\x02,\x80\xff\r\nLC,00,1,Never read\r\n\x1a\x00\x00"
start 0A1B2C PN1 UNIT
expect messages = " Line: ?,\x80\xff"
expect Label11.text = "Kept"
expect labels.0.text.1 = ""
expect Edit2.text = "0A1B2C"
expect window.caption = "Ver.1.0.6.24 - PN1 UNIT | 3 bytes"
click E_Byte0
focus CB1
click CB1
expect Edit2.text = "081B2C"
close
expect messages = ""
expect file.from-rpk.txt = "081B2C\r\nPN1\r\nUNIT\r\n"
