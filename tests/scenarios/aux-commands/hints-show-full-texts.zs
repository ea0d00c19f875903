# Hints: a bit box shows its label's full text, the override note its whole
# text (the label shows only 15 characters), a byte box what it does.
file Labels/PN1-UNIT-2Byte.xpl <<END
; sample module
LC,00,1,Mirror heating with a rather long description
LC,00,3=1,Locked[[not to be changed by the user]]
; end of section
END
start 0A1B PN1 UNIT
expect Label38.text = "not to be chang..."
hover Edit3
expect Label38.hint = "not to be changed by the user"
hover CB1
expect CB1.hint = "Mirror heating with a rather long description"
expect CB5.hint = "Bit 5"
hover E_Byte1
expect E_Byte1.hint ~ "two hexadecimal digits"
