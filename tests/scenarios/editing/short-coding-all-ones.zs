# All 24 digit boxes holding a one give the largest short coding.
start
paste Edit2 "8388607+"
expect E_Byte0.text = "0"
expect E_Byte1.text = "1"
type E_Byte0 "1"
focus Edit2
expect state.CodingText = "16777215"
expect Edit2.text = "16777215"
expect messages = ""
