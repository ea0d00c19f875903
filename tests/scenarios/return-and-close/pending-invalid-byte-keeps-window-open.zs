# A pending byte that is no hexadecimal byte stops the close with its
# message: the window stays open with the coding, and nothing is returned.
start 0B25 PN1 UNIT
expect messages ~ "No label file"
click E_Byte1
type E_Byte1 "G1"
close
expect messages = "G1 is not a hexadecimal byte (00 to FF)"
expect window.closed = "false"
expect missing from-rpk.txt
type E_Byte1 "3A"
close
expect window.closed = "true"
expect file.from-rpk.txt = "0B3A\r\nPN1\r\nUNIT\r\n"
