# An empty Edit2 is reported in the status bar; CodingText becomes "1" and the
# refresh does not run, so the binary view keeps the last byte.
start
type Edit2 "0A1B"
type Edit2 ""
expect Edit2.text = ""
expect state.CodingText = "1"
expect status.0 = "No coding: type hexadecimal byte pairs or a decimal short coding"
expect E_Byte0.text = ""
expect E_Byte1.text = "1B"
expect Edit3.text = "00001010"
expect messages = ""
