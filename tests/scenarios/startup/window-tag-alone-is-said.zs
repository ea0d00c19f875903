# The window tag given as an argument of its own takes no coding, as
# before; the status bar says so instead of an empty editor without a word.
start X 0A1B2C PN1 UNIT
expect state.WindowTag = "X"
expect state.HostMode = "false"
expect Edit2.text = ""
expect status.0 = "No coding taken: the window tag X came alone; a host joins it to the coding (X0A1B2C)"
