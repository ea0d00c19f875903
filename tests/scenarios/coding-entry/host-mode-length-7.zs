# With a 7-character host coding, a 7-character text with a hexadecimal letter
# is an invalid short coding (not a "d" conversion); every text of this
# short module is read as a short coding.
start 1234567 PN12345
expect state.ShortCodingMode = "true"
paste Edit2 "0A1B"
paste Edit2 "0A1B2Cd"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
expect Edit2.text = "0A1B2Cd"
expect state.ShortCodingMode = "true"
paste Edit2 "7654321"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "1234567"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
