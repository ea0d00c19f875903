# A new change after an undo drops what could be redone.
start 0A1B PN1 UNIT
click E_Byte0
click CB0
click CB2
expect Edit2.text = "0F1B"
click Undo1
expect Edit2.text = "0B1B"
expect Redo1.enabled = "true"
click CB4
expect Edit2.text = "1B1B"
expect Redo1.enabled = "false"
key 89 ctrl
expect Edit2.text = "1B1B"
key 90 ctrl
expect Edit2.text = "0B1B"
key 90 ctrl
expect Edit2.text = "0A1B"
expect Undo1.enabled = "false"
