# In short coding the copy command puts the coding without its last character,
# CR LF and the labels of the set bits on the clipboard; it returns nothing.
file Labels/options.lbl <<END
; sample list
+1 Option one
+2 Option two
+4 Option three
END
start
type Edit2 "5+"
expect Copy1.visible = "true"
dialog Labels/options.lbl
click Label21
expect L_SCode1.text = "+1 Option one"
click Copy1
expect clipboard = "5\r\n+1 Option one\r\n+4 Option three"
expect missing from-rpk.txt
