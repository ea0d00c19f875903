# A field on bits 4-11 of byte 4 is read from the window of bytes 3-4; a choice
# writes bits 4-11 of that window and keeps its bits 0-3 and 12-15.
file Labels/PN1-UNIT-7Byte.xpl <<END
; one 12-bit field at byte 4, starting in the byte before
LC,04,4~11,0580,Default
LC,04,4~11,0AB0,Other
; end of section
END
start 0A1B2C3587FFEE PN1 UNIT
click E_Byte4
expect Edit3.text = "010110000111"
expect ComboBox1.index = "0"
choose ComboBox1 1
expect Edit2.text = "0A1B2C3AB7FFEE"
expect ComboBox1.index = "1"
expect messages = ""
