# Selecting a byte beyond a long coding switches the bit rows off; the
# caption still names the byte.
start 0A1B
expect CB0.visible = "true"
click E_Byte3
expect CB0.visible = "false"
expect CB7.visible = "false"
expect Label3.visible = "false"
expect Label10.visible = "false"
expect Label35.text = "Byte 3"
# back inside the coding the rows return
click E_Byte1
expect CB0.visible = "true"
expect Label10.visible = "true"
expect Edit3.text = "00011011"
