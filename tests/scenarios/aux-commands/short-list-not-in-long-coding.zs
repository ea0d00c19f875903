# In long coding the short-coding caption opens nothing: the dialog answer
# stays queued for the open button.
file Labels/options.lbl <<END
; sample list
+1 Option one
END
file Labels/bits.xpl <<END
; by hand
LC,00,0,First bit
LC,00,1,Second bit
; end of section
END
start 0A1B
dialog Labels/bits.xpl
click Label21
expect short.1 = ""
click Button2
expect Label12.text = "Second bit"
