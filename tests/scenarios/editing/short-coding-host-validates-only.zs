# In a short coding the host passed, leaving a byte box only checks that it
# holds hexadecimal digits; it writes nothing into the coding.
start 04512 PN12345
expect messages ~ ""
paste Edit2 "0A1B"
paste Edit2 "04512"
expect state.ShortCodingMode = "true"
type E_Byte0 "G1"
focus Edit2
expect messages = "G1 is not a hexadecimal byte (00 to FF)"
expect Edit2.text = "04512"
type E_Byte0 "11"
focus Edit2
expect messages = ""
expect Edit2.text = "04512"
expect state.CodingText = "04512"
