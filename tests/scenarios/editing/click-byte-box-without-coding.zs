# With an empty coding box a click only selects and colours the box.
start
click E_Byte3
expect state.SelectedByte = "4"
expect E_Byte3.color = "#FFFF00"
expect E_Byte0.color = "#00FF00"
expect Label35.text != "Byte 3"
expect Edit2.text = ""
