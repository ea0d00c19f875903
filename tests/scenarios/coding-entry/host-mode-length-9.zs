# In host mode a long module's texts are byte pairs whatever their length:
# nine digits are no short coding there, but a coding of odd length that
# cannot be returned, and the status bar says why.
start 0A1B PN12345
paste Edit2 "123456789"
expect state.ShortCodingMode = "false"
expect status.0 = "No coding yet: its digits do not make whole bytes (an odd number of them)"
paste Edit2 "0A1B2C3D"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "4"
expect E_Byte3.text = "3D"
expect status.0 = "Coding changed from the one received"
paste Edit2 "0451"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "2"
