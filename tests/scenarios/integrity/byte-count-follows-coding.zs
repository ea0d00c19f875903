# 4112+ (an even number of digits before "+") is read as byte pairs: two
# bytes, which Insert copies; a short coding counts 24.
start
paste Edit2 "4112+"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "2"
key Insert
expect clipboard = "01000001\r\n00010010"
expect messages = ""
paste Edit2 "04115"
expect state.ByteCount = "24"
