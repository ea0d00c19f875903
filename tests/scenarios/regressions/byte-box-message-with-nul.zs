# NUL bytes are shown as "?" in a message (a NUL would end the message box's
# text right there): pasted into the coding box they are refused; typed into a
# byte box, leaving it says it holds no hexadecimal byte.
start
paste Edit2 "0A\x00\x00"
expect messages = "'0A??' is no coding: a coding holds hexadecimal digits (or a decimal short coding), and the coding box keeps what it held."
expect Edit2.text = ""
paste Edit2 "0A1B"
click E_Byte1
type E_Byte1 "\x00\x00"
key PageDown
expect messages ~ "?? is not a hexadecimal byte (00 to FF)"
expect Edit2.text = "0A1B"
