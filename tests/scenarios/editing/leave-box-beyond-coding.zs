# Leaving the box of a byte past the end of a long coding throws away what was
# typed there: from byte 4 on the binary view is emptied too.
start 0A1B2C3D4E5F PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
click E_Byte9
type E_Byte9 "12"
set Edit3 "10101010"
focus Edit2
expect E_Byte9.text = ""
expect E_Byte9.color = "#00FF00"
expect Edit3.text = ""
expect Edit2.text = "0A1B2C3D4E5F"
expect state.CodingText = "0A1B2C3D4E5F"
expect messages = ""
