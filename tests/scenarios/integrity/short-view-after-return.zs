# Returning a coding changes nothing in how the next short coding is shown.
start
type Edit2 "12345+"
click SendAS
expect file.from-rpk.txt = "12345+\r\n\r\n\r\n"
type Edit2 "5+"
expect state.ShortCodingMode = "true"
expect E_Byte23.text = "1"
expect E_Byte22.text = "0"
expect E_Byte21.text = "1"
