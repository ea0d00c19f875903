# Label file numbers are decimal: a byte number in hexadecimal stops the
# reading with " Line: " and the rest of its line, as a letter does.
file Labels/PN1-UNIT-3Byte.xpl <<E
; header
LC,00,0,Zero
LC,x1,0,Hex byte
LC,00,1,One
;
E
start 0A1B2C PN1 UNIT
expect messages = " Line: 0,Hex byte"
expect labels.0.text.0 = "0,Zero"
expect labels.1.text.0 = ""
expect labels.0.text.1 = ""
