# The window tag given as an argument of its own takes no coding, as
# before; the status bar says so instead of an empty editor without a word.
start X 0A1B2C PN1 UNIT
expect state.WindowTag = "X"
expect state.HostMode = "false"
expect Edit2.text = ""
expect status.0 = "Tag X came alone: no coding taken (as X0A1B2C)"
