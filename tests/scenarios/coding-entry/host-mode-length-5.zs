# In host mode the kind of coding follows the host's coding: a module does
# not change kind. A short module's texts are short codings whatever their
# length (a text with A-F is an invalid short coding), with 24 option bits.
start 04512 PN12345
expect state.ShortCodingMode = "true"
paste Edit2 "0A1B"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
expect state.ShortCodingMode = "true"
paste Edit2 "04513"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "0451"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "045"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
paste Edit2 "0451A"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
# "d" with 7 characters turns the first 6 hexadecimal digits into decimal:
# 0A1B2C is 662316, a short coding of this module
paste Edit2 "0A1B2Cd"
expect Edit2.text = "662316"
expect state.CodingText = "662316"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
# a "+" before or after is the module's short coding too
paste Edit2 "1234+"
expect state.CodingText = "1234"
expect state.ShortCodingMode = "true"
