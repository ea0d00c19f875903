# In host mode a 5-character text is a short coding only when it is the host's
# coding; another one keeps the mode, and 3 characters keep it too. The byte
# count follows the mode: 24 option bits in a short coding.
start 04512 PN12345
expect state.ShortCodingMode = "true"
paste Edit2 "0A1B"
paste Edit2 "04513"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "2"
paste Edit2 "04512"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "04513"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "045"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "0451A"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
# "d" with 7 characters turns the first 6 hexadecimal digits into decimal:
# 0A1B2C is 662316, which the nested run takes as a long coding
paste Edit2 "0A1B2Cd"
expect Edit2.text = "662316"
expect state.CodingText = "662316"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "3"
expect E_Byte2.text = "16"
# the other typed shorthands do not apply in host mode
paste Edit2 "1234+"
expect state.CodingText = "1234+"
expect state.ShortCodingMode = "false"
