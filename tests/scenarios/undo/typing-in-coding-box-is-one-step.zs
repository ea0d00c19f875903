# What is typed into the coding box while it keeps the focus is one step;
# a paste is a step of its own, and leaving the box closes the step, so the
# next typing is a step of its own.
start
type Edit2 "0A1B"
paste Edit2 "0A1B2C"
expect Edit2.text = "0A1B2C"
focus E_Byte0
type Edit2 "FF"
expect Edit2.text = "FF"
key 90 ctrl
expect Edit2.text = "0A1B2C"
expect state.ByteCount = "3"
expect E_Byte2.text = "2C"
key 90 ctrl
expect Edit2.text = "0A1B"
key 90 ctrl
expect Edit2.text = ""
expect Undo1.enabled = "false"
key 89 ctrl
expect Edit2.text = "0A1B"
key 89 ctrl
expect Edit2.text = "0A1B2C"
expect focus = "Edit2"
# typing back to where the typing began leaves no step
type Edit2 "0A"
type Edit2 "0A1B2C"
key 90 ctrl
expect Edit2.text = "0A1B"
