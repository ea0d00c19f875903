# Enter outside the decimal and binary boxes copies the selected byte box into
# the binary view and hands over to the binary view's own Enter handling.
start 0A5A PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
click E_Byte1
set Edit3 "11110000"
focus Edit2
key Enter
expect Edit3.text = "01011010"
expect Edit2.text = "0A5A"
expect messages = ""
# Ctrl+Enter does nothing
set Edit3 "11110000"
key Enter ctrl
expect Edit3.text = "11110000"
expect messages = ""
# a box that is not hexadecimal stops Enter before the binary view changes
set E_Byte1 "G1"
key Enter
expect messages ~ "G1"
expect Edit3.text = "11110000"
