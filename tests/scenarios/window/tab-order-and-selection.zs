# Tab visits only what is shown: the byte strip as one stop (the selected
# byte's box; Left/Right and Page Up/Down move along it), then the selected
# byte's controls in reading order (bit 0 on the top row first), then the
# coding box and the buttons beside it.
start 0A1B
expect focus = "Edit2"
key Tab
expect focus = "Button2"
key Tab
expect focus = "SendAS"
key Tab
expect focus = "E_Byte0"
key Right
expect focus = "E_Byte1"
expect state.SelectedByte = "2"
expect E_Byte1.color = "#FFFF00"
expect E_Byte0.color = "#00FF00"
expect Edit3.text = "00011011"
# the end of the coding: the selection stays
key Right
expect focus = "E_Byte1"
expect state.SelectedByte = "2"
key Left
expect focus = "E_Byte0"
key PageDown
expect focus = "E_Byte1"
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
key Tab shift
expect focus = "Edit3"
# back on the strip: the selected byte, not the first
key Tab shift
expect focus = "E_Byte1"
key Tab shift
expect focus = "SendAS"
