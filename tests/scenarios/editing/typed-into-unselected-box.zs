# Right moves the focus to the next byte box and selects its byte, and
# leaving a box applies the selected byte, so digits typed into a box and
# left by the arrows are applied, not lost unseen.
start 0B250C520580
click E_Byte1
type E_Byte1 "26"
key Right
expect focus = "E_Byte2"
expect state.SelectedByte = "3"
expect Edit2.text = "0B260C520580"
type E_Byte2 "0D"
key Tab
expect messages = ""
expect E_Byte2.text = "0D"
expect Edit2.text = "0B260D520580"
focus E_Byte4
expect messages = ""
