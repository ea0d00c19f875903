# Message boxes, the clipboard and files exist before the window does.
expect messages = ""
expect clipboard = ""
dialog cancel
dialog "cancel"
dialog Labels/a.xpl
screen 1280 1024
outer 309
start
expect state.ScaleFactor = "1.0000"
