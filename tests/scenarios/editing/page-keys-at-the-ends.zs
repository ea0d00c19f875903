# Page Up and Page Down first apply the byte box that is selected, then move
# the selection one byte, never past the first or the last byte; the box takes
# the focus and is selected again even when the selection cannot move.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect state.SelectedByte = "1"
type E_Byte0 "ff"
key PageUp
expect Edit2.text = "FF1B2C"
expect state.SelectedByte = "1"
expect focus = "E_Byte0"
expect E_Byte0.color = "#FFFF00"
expect Edit3.text = "11111111"
key PageDown
expect state.SelectedByte = "2"
expect focus = "E_Byte1"
key PageDown
type E_Byte2 "3c"
key PageDown
expect Edit2.text = "FF1B3C"
expect state.SelectedByte = "3"
expect focus = "E_Byte2"
expect E_Byte2.color = "#FFFF00"
expect E_Byte1.color = "#00FF00"
expect Edit3.text = "00111100"
# Shift does not matter, Ctrl turns the key into nothing
key PageUp shift
expect state.SelectedByte = "2"
key PageUp ctrl
expect state.SelectedByte = "2"
expect focus = "E_Byte1"
