# "Restore received coding" is one step too: undoing it brings the edited
# coding back, with its menu item and status; undoing the edits after it goes
# back to the received coding, and a close then returns nothing.
start 0A1B PN1 UNIT
click E_Byte0
click CB0
click E_Byte1
click CB7
expect Edit2.text = "0B9B"
click Backtostandard1
expect Edit2.text = "0A1B"
expect Backtostandard1.visible = "false"
key 90 ctrl
expect Edit2.text = "0B9B"
expect Backtostandard1.visible = "true"
expect status.0 = "Coding changed from the one received"
expect E_Byte0.text = "0B"
key 90 ctrl
expect Edit2.text = "0B1B"
key 90 ctrl
expect Edit2.text = "0A1B"
expect Backtostandard1.visible = "false"
expect status.0 = "Coding restored to the one received"
expect Undo1.enabled = "false"
close
expect missing from-rpk.txt
