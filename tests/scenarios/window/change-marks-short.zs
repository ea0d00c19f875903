# A short coding marks the digit boxes of the option bits that differ from
# the short coding the host passed; a coding of the other kind marks nothing.
start 04115 PN12345 CONTROLLER-UNIT-A
expect marks = ""
focus Edit2
set Edit2 "04119"
expect E_Byte21.text = "1"
expect marks = "E_Byte21"
set Edit2 "04114"
expect marks = "E_Byte23"
set Edit2 "0A1B"
expect marks = ""
