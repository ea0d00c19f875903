# Clicking the short-coding caption opens a list through the file dialog.
file Labels/options.lbl <<END
; sample list
+1 Option one
+4 Option three
END
start
type Edit2 "12345"
dialog Labels/options.lbl
click Label21
expect short.1 = "+1 Option one"
expect short.3 = "+4 Option three"
expect state.ShortLabelsLoaded = "true"
expect L_SCode1.text = "+1 Option one"
