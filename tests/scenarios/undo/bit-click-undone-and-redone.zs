# A bit click is one step: Ctrl+Z takes it back, Ctrl+Y and Ctrl+Shift+Z do it
# again, and every view follows the coding each time.
start 0A1B PN1 UNIT
expect messages ~ "No label file"
expect Undo1.enabled = "false"
expect Redo1.enabled = "false"
click E_Byte1
click CB7
expect Edit2.text = "0A9B"
expect Undo1.enabled = "true"
key 90 ctrl
expect Edit2.text = "0A1B"
expect state.CodingText = "0A1B"
expect E_Byte1.text = "1B"
expect Edit3.text = "00011011"
expect CB7.checked = "false"
expect Undo1.enabled = "false"
expect Redo1.enabled = "true"
key 89 ctrl
expect Edit2.text = "0A9B"
expect E_Byte1.text = "9B"
expect CB7.checked = "true"
expect status.0 = "Coding changed from the one received"
expect Backtostandard1.visible = "true"
key 90 ctrl
key 90 ctrl shift
expect Edit2.text = "0A9B"
expect Redo1.enabled = "false"
# nothing left to redo: the key changes nothing
key 89 ctrl
expect Edit2.text = "0A9B"
expect messages = ""
close
expect file.from-rpk.txt = "0A9B\r\nPN1\r\nUNIT\r\n"
