# Tab moves the focus to the next byte box without selecting its byte, and
# leaving a box applies the selected byte. Digits typed into the other box
# are not applied: they are put back and the user is told, not lost unseen.
start 0B250C520580
click E_Byte1
type E_Byte1 "26"
key Tab
expect focus = "E_Byte2"
expect Edit2.text = "0B260C520580"
type E_Byte2 "0D"
key Tab
expect messages = "Byte 2 was not changed: select it first (click its box, or Page Up/Down), then type its digits."
expect E_Byte2.text = "0C"
expect Edit2.text = "0B260C520580"
focus E_Byte4
expect messages = ""
