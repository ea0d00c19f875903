# 12345+ marks a short coding: the same as 12345, with Edit2 keeping the "+".
start
type Edit2 "12345+"
expect Edit2.text = "12345+"
expect state.CodingText = "12345"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
expect E_Byte23.text = "1"
