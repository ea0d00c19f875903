# Page Down selects the next byte before the focus leaves the value box; what
# was typed still belongs to the byte it was typed for, with that byte's
# field: 80 is bits 4-7 of byte 0, and byte 1 is not touched.
file Labels/PN1-UNIT-3Byte.xpl <<END
; x
LC,00,4-7,5,Upper nibble of byte 0
LC,01,0-3,2,Lower nibble of byte 1
; end
END
start 3A1B2C PN1 UNIT
expect Edit1.text = "48"
type Edit1 "80"
key PageDown
expect messages = ""
expect state.SelectedByte = "2"
expect Edit2.text = "5A1B2C"
