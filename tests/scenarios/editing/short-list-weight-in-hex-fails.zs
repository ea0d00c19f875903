# A weight in a short-coding list must be decimal: one in hexadecimal ends the
# open command with the conversion's message, and no label is stored from it.
file Lists/list.txt <<E
+1 One
+0x10 Sixteen
+4 Four
E
start
paste Edit2 "5+"
dialog Lists/list.txt
click Button2
expect messages = "'0x10' is not a valid integer value"
expect short.5 = ""
expect state.ShortLabelsLoaded = "false"
