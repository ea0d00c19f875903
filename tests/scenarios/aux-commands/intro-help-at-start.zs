# "zelmor-intro=1" shows the help once at start-up.
file Zelmor.ini <<END
[Software]
zelmor-intro=1
END
start 0A1B
expect RichEdit1.visible = "true"
expect state.RichEditShown = "true"
key Escape
expect RichEdit1.visible = "false"
expect window.closed = "false"
