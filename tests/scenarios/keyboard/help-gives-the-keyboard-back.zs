# The help opened from a bit box (by the menu) hands the keyboard back to
# that bit box when Escape hides it; opened at start-up, to the start's control.
file Zelmor.ini <<END
[Software]
zelmor-intro=1
END
start 0A1B
expect RichEdit1.visible = "true"
expect focus = "RichEdit1"
key Escape
expect focus = "Edit2"
type Edit2 "0A1B"
click E_Byte0
click CB1
expect focus = "E_Byte0"
key Tab
key Tab
expect focus = "CB0"
click Help1
expect focus = "RichEdit1"
key Escape
expect focus = "CB0"
key Escape
expect window.closed = "true"
