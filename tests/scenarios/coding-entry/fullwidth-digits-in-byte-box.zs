# Fullwidth digits (as an input method types them) in a byte box of two
# characters: the box keeps two whole characters, never half of one, and the
# message quotes them whole.
start
type Edit2 "0A1B"
click E_Byte0
paste E_Byte0 "０Ａ"
expect E_Byte0.text = "０Ａ"
key Enter
expect messages = "'０Ａ' is not a valid integer value"
expect Edit2.text = "0A1B"
# leaving the box says it once more, then in the coding box they are no
# coding characters; each message names them whole
paste Edit2 "０Ａ"
expect messages = "０Ａ is not a hexadecimal byte (00 to FF)|'０Ａ' is no coding: a coding holds hexadecimal digits (or a decimal short coding), and the coding box keeps what it held."
expect Edit2.text = "0A1B"
