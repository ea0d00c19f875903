# 04512 from the host: start-up clears the short-coding state before the
# coding is taken, so the host's short coding stays one: digit boxes, no bit
# rows, 24 option bits.
start 04512 PN12345
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
expect state.HostMode = "true"
expect Label20.visible = "true"
expect Label21.visible = "true"
# its set bits listed by weight, as for a typed short coding
expect L_SCode1.text = "+32"
expect L_SCode8388608.visible = "false"
expect Label11.visible = "false"
expect Label35.visible = "false"
expect CB0.visible = "false"
expect E_Byte24.visible = "false"
# 4512 is 1000110100000: bit 12 in the thirteenth box from the right
expect E_Byte11.text = "1"
expect E_Byte23.text = "0"
expect Copy1.visible = "true"
expect window.caption = "Ver.1.0.6.24 - Short coding"
