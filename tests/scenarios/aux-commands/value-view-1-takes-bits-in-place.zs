# The first value box shows a field on bits 4-7 with its bits in place (3A
# shows 48); a typed value goes into those bits only, on Enter or on leaving.
file Labels/PN1-UNIT-2Byte.xpl <<END
; a numeric field on the upper nibble of byte 0
LC,00,4-7,5,Upper nibble
; end of section
END
start 3A1B PN1 UNIT
expect Edit1.visible = "true"
expect Edit1.text = "48"
expect Edit7.text = "5"
type Edit1 "80"
key Enter
expect Edit2.text = "5A1B"
expect Edit1.text = "80"
expect LResResult1.text = " 400"
type Edit1 "240"
focus Edit2
expect Edit2.text = "FA1B"
expect messages = ""
