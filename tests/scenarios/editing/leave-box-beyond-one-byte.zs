# Leaving the box of byte 2 of a one-byte coding empties the box and leaves
# the binary view alone.
start 0A PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
click E_Byte1
type E_Byte1 "12"
set Edit3 "10101010"
focus Edit2
expect E_Byte1.text = ""
expect Edit3.text = "10101010"
expect Edit2.text = "0A"
expect messages = ""
