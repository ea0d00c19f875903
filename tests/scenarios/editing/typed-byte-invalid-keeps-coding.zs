# A byte box left with text that is not hexadecimal shows a message beginning
# with that text; the coding keeps its digits and the text stays in the box.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
click E_Byte1
type E_Byte1 "G1"
focus Edit2
expect messages = "G1 is not a hexadecimal byte (00 to FF)"
expect Edit2.text = "0A1B2C"
expect state.CodingText = "0A1B2C"
expect E_Byte1.text = "G1"
expect status.0 != "Coding changed from the one received"
