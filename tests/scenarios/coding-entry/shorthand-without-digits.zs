# A "d" or "h" alone has no digits to convert: the message names the text as
# typed and says what the shorthand wants; the coding box keeps it.
start
paste Edit2 "d"
expect messages = "'d' has no digits to convert: hexadecimal digits followed by d give a short coding."
expect Edit2.text = "d"
paste Edit2 "h"
expect messages = "'h' has no digits to convert: decimal digits followed by h give a long coding."
expect Edit2.text = "h"
# typed, it is said in the status bar
type Edit2 "d"
expect messages = ""
expect status.0 = "'d' has no digits to convert: hexadecimal digits followed by d give a short coding."
