# Clicking a box beyond the coding selects it, empties the binary view and
# still refreshes: the bit boxes go and the byte caption names the new byte.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
click E_Byte2
expect Edit3.text = "00101100"
click E_Byte5
expect state.SelectedByte = "6"
expect Edit3.text = ""
expect Label35.text = "Byte 5"
expect CB0.visible = "false"
expect E_Byte5.color = "#FFFF00"
expect E_Byte2.color = "#00FF00"
expect Edit1.visible = "false"
expect Edit6.visible = "false"
expect state.DecByte2Shown = "false"
