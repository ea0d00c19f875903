# Enter on a focused button presses it, as Space does: Return coding
# returns the coding (bit 0 set: 0B1B).
start 0A1B PN12345 CONTROLLER-UNIT-A
click CB0
focus SendAS
key Enter
expect file.from-rpk.txt = "0B1B\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
