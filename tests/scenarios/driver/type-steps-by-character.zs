# A character written in UTF-8 is one keystroke: typing "0é" changes the box
# twice, never to a text holding half a character (the complaint about the
# whole text shows in the status bar while typing).
start
type Edit2 "0é"
expect messages = ""
expect status.0 = "'0é' is not a valid integer value"
