# Copy puts the short coding itself on the clipboard, also when it was typed
# without "+", and only the labels of bits the coding now has set.
file Labels/options.lbl <<END
; sample list
+1 Option one
+2 Option two
+4 Option three
END
start
type Edit2 "7+"
dialog Labels/options.lbl
click Label21
click Copy1
expect clipboard = "7\r\n+1 Option one\r\n+2 Option two\r\n+4 Option three"
paste Edit2 "0+"
expect state.ShortCodingMode = "true"
click Copy1
expect clipboard = "0\r\n"
paste Edit2 "12345"
expect state.ShortCodingMode = "true"
click Copy1
expect clipboard ^ "12345\r\n+1 Option one\r\n+8\r\n"
