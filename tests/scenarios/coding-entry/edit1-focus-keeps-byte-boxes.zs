# While Edit1 has the focus a coding change does not clear the byte boxes: the
# boxes past the new coding keep their old texts, E_Byte0 is refilled.
start
paste Edit2 "0A1B2C3D"
focus Edit1
set Edit2 "0A1B"
expect E_Byte0.text = "0A"
expect E_Byte1.text = "1B"
expect E_Byte2.text = ""
expect E_Byte3.text = "3D"
# with the focus elsewhere they are cleared
focus Edit2
set Edit2 "0A1B2C3D"
set Edit2 "0A1B"
expect E_Byte3.text = ""
