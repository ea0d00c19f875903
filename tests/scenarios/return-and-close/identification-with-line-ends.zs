# The host's identification with CR, LF and other control characters: the
# exchange file keeps its three lines (the host would read the wrong line as
# the coding), those characters are written as ?, and the status bar says so.
start 0A1B "PN1\r\nX" "CU\nY\x1B\x7F"
expect messages ~ "label file"
type Edit2 "0A1C"
click SendAS
expect file.from-rpk.txt = "0A1C\r\nPN1??X\r\nCU?Y??\r\n"
expect status.0 = "Coding returned; the identification's control characters are written to from-rpk.txt as ?"
expect clipboard = "0A1C"
