# F1 shows the help; the first Escape only hides it, the second closes.
start 0A1B PN1 UNIT
expect RichEdit1.visible = "false"
key F1
expect RichEdit1.visible = "true"
expect RichEdit1.text ~ "Page Up"
expect state.RichEditShown = "true"
key Escape
expect RichEdit1.visible = "false"
expect state.RichEditShown = "false"
expect window.closed = "false"
click Help1
expect RichEdit1.visible = "true"
key Escape
key Escape
expect window.closed = "true"
