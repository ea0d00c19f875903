# 255h: 0FF loses its leading zero and becomes the one-byte coding FF.
start
paste Edit2 "255h"
expect Edit2.text = "FF"
expect state.CodingText = "FF"
expect state.ShortCodingMode = "false"
expect state.ByteCount = "1"
expect E_Byte0.text = "FF"
expect E_Byte1.text = ""
expect Edit3.text = "11111111"
# 4095h gives 0FFF, which keeps its zero (4 characters)
paste Edit2 "4095h"
expect Edit2.text = "0FFF"
expect state.ByteCount = "2"
expect E_Byte0.text = "0F"
expect E_Byte1.text = "FF"
