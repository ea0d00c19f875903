# An edited lower-case coding is returned in upper case, as the byte boxes
# show it, to the exchange file and the clipboard alike.
start 0a1b PN1 UNIT
click E_Byte0
click CB0
expect state.CodingText ^ "0B"
close
expect file.from-rpk.txt = "0B1B\r\nPN1\r\nUNIT\r\n"
expect clipboard = "0B1B"
