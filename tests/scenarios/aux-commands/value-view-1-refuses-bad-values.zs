# Non-digits, a value with bits outside the field and a value too large for
# any field are refused with a message; the coding stays and the box shows
# the field again.
file Labels/PN1-UNIT-2Byte.xpl <<END
; a numeric field on the upper nibble of byte 0
LC,00,4-7,5,Upper nibble
; end of section
END
start 3A1B PN1 UNIT
type Edit1 "4x"
key Enter
expect messages ~ "'4x' is not a decimal number"
expect Edit2.text = "3A1B"
expect Edit1.text = "48"
type Edit1 "20"
key Enter
expect messages ~ "20 does not fit bits 4-7"
expect Edit2.text = "3A1B"
expect Edit1.text = "48"
type Edit1 "256"
focus Edit2
expect messages ~ "256 does not fit"
expect Edit2.text = "3A1B"
type Edit1 ""
key Enter
expect messages ~ "is not a decimal number"
expect Edit2.text = "3A1B"
