# Selecting the seventh byte or a later one blanks status panel 0; the first
# six leave it as it was.
start 0001020304050607
expect status.0 = "Type a coding, or open a label file"
click E_Byte1
click E_Byte5
expect Edit3.text = "00000101"
expect status.0 = "Type a coding, or open a label file"
click E_Byte6
expect Edit3.text = "00000110"
expect status.0 = " "
