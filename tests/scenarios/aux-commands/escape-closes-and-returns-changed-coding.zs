# Escape runs Exit1: the window closes and, the coding having changed, the
# close returns it to the host.
start 0A1B PN1 UNIT
click E_Byte0
click CB0
expect Edit2.text = "0B1B"
key Escape
expect window.closed = "true"
expect file.from-rpk.txt = "0B1B\r\nPN1\r\nUNIT\r\n"
