# Opened by hand, a label file that cannot be read (here a folder with the
# file's name) is reported; the coding and its view stay as they were.
file Labels/folder.xpl/inside.txt <<END
not a label file
END
start
type Edit2 "0A1B"
click E_Byte1
dialog Labels/folder.xpl
click Button2
expect messages = "The label file cannot be opened."
expect Edit2.text = "0A1B"
expect Edit3.text = "00011011"
