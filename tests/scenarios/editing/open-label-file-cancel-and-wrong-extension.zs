# Opening by hand empties the label table before the dialog: cancelling leaves
# no labels, and a file whose name ends otherwise than .lbl or .xpl is refused
# without a refresh, its labels unread; so is a file that cannot be opened.
file Labels/module.LbL <<END
LC,00,3,Pump on
; end of the long-coding section
END
file Labels/.xpl <<END
LC,00,3,Nameless
; end of the long-coding section
END
file Labels/module.txt <<END
LC,00,3,Pump on
; end of the long-coding section
END
start 0A1B2C
dialog Labels/module.LbL
click Button2
expect Label14.text = "Pump on"
expect labels.0.text.3 = "3,Pump on"
dialog cancel
click Button2
expect messages = ""
expect labels.0.text.3 = ""
expect Label14.text = ""
dialog Labels/module.LbL
click Button2
expect window.caption ~ "module.LbL"
dialog Labels/module.txt
click Button2
expect messages = "This is not a label file: the name must end in .xpl or .lbl."
expect labels.0.text.3 = ""
expect window.caption ~ "module.LbL"
# the refused file's labels never reach the view
expect Label14.text = "Pump on"
# a name that is all extension is still a label file
dialog Labels/.xpl
click Button2
expect messages = ""
expect Label14.text = "Nameless"
dialog Labels/missing.xpl
click Button2
expect messages = "The label file cannot be opened."
expect Label14.text = "Nameless"
