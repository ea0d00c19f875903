# A coding pasted into the coding box is one step, and so are digits pasted
# into a byte box once it is left.
start 0A1B PN1 UNIT
expect messages ~ "No label file"
paste Edit2 "FFEE"
expect Edit2.text = "FFEE"
focus E_Byte0
click E_Byte1
paste E_Byte1 "77"
focus Edit2
expect Edit2.text = "FF77"
key 90 ctrl
expect Edit2.text = "FFEE"
key 90 ctrl
expect Edit2.text = "0A1B"
expect E_Byte0.text = "0A"
expect status.0 = "Coding restored to the one received"
key 89 ctrl
key 89 ctrl
expect Edit2.text = "FF77"
expect E_Byte1.text = "77"
expect messages = ""
