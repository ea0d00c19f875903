# The text before a trailing "h" must be decimal: "x10h" fails, the coding
# text is left without its "h" and the box keeps what was typed.
start
paste Edit2 "x10h"
expect messages = "'x10' is not a valid integer value"
expect state.CodingText = "x10"
expect Edit2.text = "x10h"
