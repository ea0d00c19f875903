# Sixteen digits typed into the binary view of a 16-bit field go into that
# field when Page Down moves on.
file Labels/PN1-UNIT-4Byte.xpl <<END
; x
LC,00,0~15,0A1B,Default
LC,00,0~15,1234,Other
LC,02,0,Single bit
; end
END
start 0A1B2C3D PN1 UNIT
expect Edit3.text = "0000101000011011"
type Edit3 "0001001000110100"
key PageDown
expect messages = ""
expect Edit2.text = "12342C3D"
