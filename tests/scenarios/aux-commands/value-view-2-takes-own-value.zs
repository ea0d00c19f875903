# The second value box shows the field on bits 2-5 as its own value (BD shows
# 15); a typed value goes into bits 2-5 only; too large or non-digits are refused.
file Labels/PN1-UNIT-2Byte.xpl <<END
; three numeric fields of byte 0; the third lands in the second value box
LC,00,6-7,2,Top bits
LC,00,0-1,1,Low bits
LC,00,2-5,3,Middle bits
; end of section
END
start BD1B PN1 UNIT
expect Edit6.visible = "true"
expect Edit6.text = "15"
expect Edit5.text = "3"
expect Edit1.text = "128"
type Edit6 "5"
key Enter
expect Edit2.text = "951B"
expect Edit6.text = "5"
expect messages = ""
type Edit6 "16"
key Enter
expect messages ~ "16 is too large: bits 2-5 hold 0 to 15"
expect Edit2.text = "951B"
expect Edit6.text = "5"
type Edit6 "-1"
focus Edit2
expect messages ~ "'-1' is not a decimal number"
expect Edit2.text = "951B"
type Edit6 "9"
focus Edit2
expect Edit2.text = "A51B"
