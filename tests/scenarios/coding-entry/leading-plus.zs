# +12345 has 6 characters: first a long coding, then the leading "+" makes it
# short, and the byte count follows: 24 option bits.
start
paste Edit2 "+12345"
expect state.CodingText = "12345"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
expect Edit2.text = "+12345"
