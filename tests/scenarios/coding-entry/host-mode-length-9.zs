# In host mode 9 characters are a short coding whatever the host passed, and
# an even length up to 8 is a long coding.
start 0A1B PN12345
paste Edit2 "123456789"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "0A1B2C3D"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "4"
expect E_Byte3.text = "3D"
paste Edit2 "12345678A"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
expect state.ShortCodingMode = "false"
expect E_Byte0.text = ""
expect E_Byte3.text = "3D"
