# A character written in UTF-8 is one keystroke: typing "0é" changes the box
# twice, never to a text holding half a character.
start
type Edit2 "0é"
expect messages = "'0é' is not a valid integer value"
