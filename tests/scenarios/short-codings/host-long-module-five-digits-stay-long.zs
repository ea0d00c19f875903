# A long module's five-digit prefixes stay byte pairs on the way to a longer
# coding: no flicker into short coding, and the coding arrives as typed.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect messages ~ "No label file"
type Edit2 "04115"
expect state.ShortCodingMode = "false"
type Edit2 "041152"
expect state.ShortCodingMode = "false"
expect E_Byte2.text = "52"
