# 04512 from the host: step 8 runs as for a typed coding and takes it as a short
# coding, then start-up clears the short-coding state again. The controls that
# ShortCode hid and the refresh does not touch stay as ShortCode left them.
start 04512 PN12345
expect state.ShortCodingMode = "false"
expect state.ByteCount = "24"
expect state.HostMode = "true"
expect Label20.visible = "false"
expect Label21.visible = "false"
expect L_SCode1.visible = "false"
expect L_SCode8388608.visible = "false"
expect Label11.visible = "false"
expect Label35.visible = "false"
expect E_Byte24.visible = "false"
expect Copy1.visible = "true"
expect window.caption = "Ver.1.0.6.24 - Short coding"
