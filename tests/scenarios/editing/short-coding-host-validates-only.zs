# In a short coding the host passed, the digit boxes take 0 or 1: anything
# else is refused and put back, and the coding stays as it was.
start 04512 PN12345
expect messages ~ ""
paste Edit2 "0A1B"
paste Edit2 "04512"
expect state.ShortCodingMode = "true"
type E_Byte0 "G1"
focus Edit2
expect messages = "A digit box of a short coding holds 0 or 1; the coding stays as it was."
expect E_Byte0.text = "0"
expect Edit2.text = "04512"
type E_Byte0 "11"
focus Edit2
expect messages = "A digit box of a short coding holds 0 or 1; the coding stays as it was."
expect Edit2.text = "04512"
expect state.CodingText = "04512"
