# "zelmor-intro=0" starts without the help.
file Zelmor.ini <<END
[Software]
zelmor-intro=0
END
start 0A1B
expect RichEdit1.visible = "false"
expect state.RichEditShown = "false"
