# The Edit menu's items do what the keys do, and a greyed item takes no click.
start 0A1B PN1 UNIT
expect messages ~ "No label file"
expect EditMenu1.text = "&Edit"
expect Undo1.text ^ "&Undo"
expect Redo1.text ^ "&Redo"
click Undo1
expect Edit2.text = "0A1B"
click E_Byte0
click CB0
click CB2
expect Edit2.text = "0F1B"
click Undo1
expect Edit2.text = "0B1B"
click Undo1
expect Edit2.text = "0A1B"
expect Undo1.enabled = "false"
click Undo1
expect Edit2.text = "0A1B"
click Redo1
click Redo1
expect Edit2.text = "0F1B"
expect Redo1.enabled = "false"
expect messages = ""
