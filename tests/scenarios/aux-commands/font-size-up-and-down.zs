# Ctrl+Up and Ctrl+Down make the window and every coding view one point larger
# or smaller together, within bounds; text boxes grow with the font. At 10
# points, the largest, a bit row still ends where the next begins.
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
expect window.fontsize = "10"
expect Edit2.fontsize = "10"
expect E_Byte0.height = "23"
expect Label11.top = "94"
expect Label11.height = "17"
expect Label12.top = "111"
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
