# A numeric line's factor written in hexadecimal is not a decimal number: the
# reading stops and the message shows only the entry text after it.
file Labels/PN1-UNIT-3Byte.xpl <<E
; header
LC,00,0-3,$10,Delay
LC,00,1,One
;
E
start 0A1B2C PN1 UNIT
expect messages = " Line: Delay"
expect labels.0.entry.8.Value = "-1"
expect labels.0.text.1 = ""
