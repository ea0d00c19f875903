# 0003039d: hexadecimal 3039 is 12345, padded with zeros to 7 characters; the
# result replaces the typed text and is a short coding.
start
paste Edit2 "0003039d"
expect Edit2.text = "0012345"
expect state.CodingText = "0012345"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
