# 0A1 has the length of a short coding but a hexadecimal letter: the status bar
# says so, the mode stays long, and only E_Byte0 loses its text.
start
paste Edit2 "0A1B"
paste Edit2 "0A1"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
expect state.ShortCodingMode = "false"
expect state.CodingText = "0A1"
expect E_Byte0.text = ""
expect E_Byte1.text = "1B"
expect Edit3.text = "00001010"
# from a short coding the mode stays short
paste Edit2 "12345"
paste Edit2 "12A"
expect state.ShortCodingMode = "true"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
