# A typed byte that is refused stays in its box for the user to correct, and
# the box is marked as holding no byte of the coding until it does again; the
# box being typed into is not marked.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
click E_Byte1
type E_Byte1 "G1"
expect unapplied = ""
focus Edit2
expect messages = "G1 is not a hexadecimal byte (00 to FF)"
expect E_Byte1.text = "G1"
expect Edit2.text = "0A1B2C"
expect unapplied = "E_Byte1"
# selecting another byte keeps the mark: the box still shows no byte of the coding
click E_Byte2
expect unapplied = "E_Byte1"
click E_Byte1
set E_Byte1 ""
type E_Byte1 "3A"
focus Edit2
expect Edit2.text = "0A3A2C"
expect unapplied = ""
# an emptied coding box leaves the boxes with bytes of no coding: all are marked
focus Edit2
set Edit2 ""
expect E_Byte1.text = "3A"
expect unapplied = "E_Byte1|E_Byte2"
set Edit2 "0A3A"
expect unapplied = ""
