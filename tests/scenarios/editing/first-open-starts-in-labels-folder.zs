# Without a folder in the settings the dialog starts in Labels next to the program;
# a short coding asks for a short-coding list instead.
start
type Edit2 "12345+"
dialog cancel
click Button2
expect dialog.initialdir = "Labels/"
expect dialog.title = "Open a short-coding list"
expect dialog.filter ~ "*.lbl"
