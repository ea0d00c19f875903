# What is typed into the selected byte box counts when the box is left:
# hexadecimal digits in either case become the byte in upper case, and an
# emptied box writes nothing and reports nothing.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
type E_Byte0 "ff"
expect Edit2.text = "0A1B2C"
focus Edit2
expect Edit2.text = "FF1B2C"
expect E_Byte0.text = "FF"
expect status.0 = "Coding changed from the one received"
click E_Byte1
type E_Byte1 ""
focus Edit2
expect Edit2.text = "FF1B2C"
expect state.CodingText = "FF1B2C"
expect messages = ""
# nothing was written, so nothing painted the left box yellow again
expect E_Byte1.color = "#00FF00"
# a box takes two characters at most
click E_Byte2
type E_Byte2 "5a7"
focus Edit2
expect Edit2.text = "FF1B5A"
