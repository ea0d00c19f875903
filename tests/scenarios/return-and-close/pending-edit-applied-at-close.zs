# A byte typed into its box and not yet applied (the focus never left the
# box) is applied when the window closes, so what the box shows is returned.
start 0B25 PN1 UNIT
click E_Byte1
type E_Byte1 "3A"
key Escape
expect window.closed = "true"
expect file.from-rpk.txt = "0B3A\r\nPN1\r\nUNIT\r\n"
