# A coding with a letter no hexadecimal digit has is never returned: Return
# coding refuses it, and closing says why and lets the user go back.
start 0A1B2C3D0580 PN12345 CONTROLLER-UNIT-A
paste Edit2 "0A1B2G3D0580"
click SendAS
expect messages ~ "was not returned"
expect missing from-rpk.txt
answer back
close
expect window.closed = "false"
expect messages ~ "Go back"
expect missing from-rpk.txt
# Escape closes the same way; nobody answering means going back
key Escape
expect window.closed = "false"
expect messages ~ "cannot be returned"
expect missing from-rpk.txt
paste Edit2 "0A1B2F3D0580"
close
expect window.closed = "true"
expect file.from-rpk.txt = "0A1B2F3D0580\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
