# Too few digits, too many, or a digit other than 0 and 1: a message, the
# coding stays and the binary view shows the byte again.
start 0A1B2C PN1 UNIT
click E_Byte2
type Edit3 "1111"
key Enter
expect messages ~ "type exactly 8 binary digits"
expect Edit2.text = "0A1B2C"
expect Edit3.text = "00101100"
type Edit3 "111100001"
key Enter
expect messages ~ "exactly 8"
expect Edit3.text = "00101100"
type Edit3 "11110002"
focus Edit2
expect messages ~ "'11110002'"
expect Edit2.text = "0A1B2C"
expect Edit3.text = "00101100"
