# Undone back to the coding the host passed, the window has nothing to
# return: Escape closes it and writes no exchange file.
start 0A1B PN1 UNIT
click E_Byte1
click CB0
expect Edit2.text = "0A1A"
key 90 ctrl
expect Edit2.text = "0A1B"
key Escape
expect window.closed = "true"
expect missing from-rpk.txt
