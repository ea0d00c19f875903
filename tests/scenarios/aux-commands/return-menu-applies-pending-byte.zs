# The menu's return command takes no focus, so it first applies a byte still
# pending in its box: the coding returned is the one on screen.
start 0B25 PN1 UNIT
click E_Byte1
type E_Byte1 "3A"
click Return1
expect file.from-rpk.txt = "0B3A\r\nPN1\r\nUNIT\r\n"
expect clipboard = "0B3A"
