# 3039d: 12345 gets one zero, 012345, whose 6 characters make a long coding of 3
# bytes; the caption and Copy1 keep what the short-coding step gave them.
start
paste Edit2 "3039d"
expect Edit2.text = "012345"
expect state.CodingText = "012345"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "3"
expect E_Byte0.text = "01"
expect E_Byte1.text = "23"
expect E_Byte2.text = "45"
expect E_Byte3.text = ""
expect status.1 = "3 bytes"
expect window.caption = "Ver.1.0.6.24 - Short coding"
expect Copy1.visible = "true"
