# After a change the menu offers the coding the host passed; choosing it puts
# that coding back, the status bar says so, and closing then returns nothing.
start 0A1B PN1 UNIT
expect Backtostandard1.visible = "false"
click E_Byte1
click CB7
expect Edit2.text = "0A9B"
expect Backtostandard1.visible = "true"
expect status.0 = "Coding changed from the one received"
click Backtostandard1
expect status.0 = "Coding restored to the one received"
expect Edit2.text = "0A1B"
expect state.CodingText = "0A1B"
expect E_Byte1.text = "1B"
expect Backtostandard1.visible = "false"
close
expect missing from-rpk.txt
