# Returning a short coding typed without "+" puts the whole number on the
# clipboard, then its bit labels.
start
paste Edit2 "12345"
expect state.ShortCodingMode = "true"
click SendAS
expect clipboard = "12345\r\n+1\r\n+8\r\n+16\r\n+32\r\n+4096\r\n+8192"
expect file.from-rpk.txt = "12345\r\n\r\n\r\n"
