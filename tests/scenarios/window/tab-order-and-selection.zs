# Tab visits only what is shown, in reading order (the buttons beside the
# coding box, the bytes, then bit 0 on the top row first), and a byte box
# reached by Tab is selected.
start 0A1B
expect focus = "Edit2"
key Tab
expect focus = "Button2"
key Tab
expect focus = "SendAS"
key Tab
expect focus = "E_Byte0"
key Tab
expect focus = "E_Byte1"
expect state.SelectedByte = "2"
expect E_Byte1.color = "#FFFF00"
expect E_Byte0.color = "#00FF00"
expect Edit3.text = "00011011"
key Tab
expect focus = "Edit3"
key Tab
expect focus = "CB0"
key Tab
expect focus = "CB1"
# Space on a bit changes it and keeps the focus there
key 32
expect focus = "CB1"
expect Edit2.text = "0A19"
key Tab shift
expect focus = "CB0"
