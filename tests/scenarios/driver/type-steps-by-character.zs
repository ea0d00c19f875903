# A character written in UTF-8 is one keystroke: typing "0é" changes the box
# twice, never to a text holding half a character (the complaint about the
# whole text shows in the status bar while typing).
start
type Edit2 "0é"
expect messages = ""
expect status.0 = "'0é' is no coding: a coding holds hexadecimal digits (or a decimal short coding), and the coding box keeps what it held."
expect Edit2.text = "0"
