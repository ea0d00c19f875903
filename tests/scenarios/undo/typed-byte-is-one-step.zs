# Digits typed into the selected byte box become one step when the box is
# left. Undo while they are not applied yet takes back only them.
start 0A1B2C PN1 UNIT
expect messages ~ "No label file"
click E_Byte1
type E_Byte1 "ff"
key 90 ctrl
expect E_Byte1.text = "1B"
expect Edit2.text = "0A1B2C"
expect Redo1.enabled = "false"
type E_Byte1 "ff"
focus Edit2
expect Edit2.text = "0AFF2C"
key 90 ctrl
expect Edit2.text = "0A1B2C"
expect E_Byte1.text = "1B"
key 89 ctrl
expect Edit2.text = "0AFF2C"
expect E_Byte1.text = "FF"
expect messages = ""
