# Ctrl+Up and Ctrl+Down make the window and every coding view one point larger
# or smaller together, within bounds; text boxes grow with the font.
start 0A1B
expect window.fontsize = "9"
key Up ctrl
expect window.fontsize = "10"
expect Edit2.fontsize = "10"
expect E_Byte0.fontsize = "10"
expect Label11.fontsize = "10"
expect ComboBox1.fontsize = "10"
expect Edit2.height = "24"
key Down ctrl
key Down ctrl
expect window.fontsize = "8"
expect Edit2.fontsize = "8"
expect Edit2.height = "22"
key Up ctrl
key Up ctrl
key Up ctrl
key Up ctrl
key Up ctrl
key Up ctrl
key Up ctrl
expect window.fontsize = "12"
expect Edit2.fontsize = "12"
expect E_Byte0.height = "27"
key Down ctrl
key Down ctrl
key Down ctrl
key Down ctrl
key Down ctrl
key Down ctrl
key Down ctrl
key Down ctrl
key Down ctrl
expect window.fontsize = "6"
expect Edit2.fontsize = "6"
expect E_Byte0.height = "21"
# the coding still shows as it did: no reduction set in
type Edit2 "0A1C"
expect state.FontsReduced = "false"
expect Edit2.fontsize = "6"
