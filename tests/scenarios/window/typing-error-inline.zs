# A coding typed key by key that cannot be read yet is said in the status bar
# and marked on the coding box, with no message box; the keys after it arrive.
start
type Edit2 "12G4d"
expect messages = ""
expect Edit2.text = "12G4d"
expect focus = "Edit2"
expect Edit2.color = "#E31A0F"
expect status.0 != ""
# a coding that reads takes the mark and the text away
type Edit2 "0A1B"
expect Edit2.color = "#000000"
expect status.0 = ""
expect E_Byte1.text = "1B"
# a completed action still reports in a message box
