# A coding pasted with NUL bytes puts them in a byte box; leaving the box
# says it holds no hexadecimal byte, with the NULs shown as "?" (a NUL would
# end the message box's text right there).
start
paste Edit2 "0A\x00\x00"
click E_Byte1
expect messages = "'??' is not a valid integer value"
key PageDown
expect messages = "?? is not a hexadecimal byte (00 to FF)|'??' is not a valid integer value"
expect Edit2.text = "0A\x00\x00"
