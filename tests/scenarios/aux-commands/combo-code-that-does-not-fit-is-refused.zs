# A listed code with bits outside its field (05 for bits 2-3) is refused with
# a message; the coding and the shown choice stay.
file Labels/PN1-UNIT-2Byte.xpl <<END
; one field on bits 2-3 of byte 0
LC,00,2~3,00,Mode A
LC,00,2~3,04,Mode B
LC,00,2~3,05,Broken
; end of section
END
start 541B PN1 UNIT
expect ComboBox1.index = "1"
choose ComboBox1 2
expect messages ~ "05 does not fit bits 2-3"
expect Edit2.text = "541B"
expect state.CodingText = "541B"
expect ComboBox1.index = "1"
choose ComboBox1 0
expect Edit2.text = "501B"
expect messages = ""
