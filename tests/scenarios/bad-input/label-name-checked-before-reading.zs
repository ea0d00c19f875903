# Opening by hand, a name that is no label file's is refused before the file
# is opened: a missing or unreadable .txt says it is no label file, and a large
# file of another kind is never read.
start 0A1B2C
dialog Labels/missing.bin
click Button2
expect messages = "This is not a label file: the name must end in .xpl or .lbl."
