# A binary file opened by hand: the reading stops with a readable message
# (control bytes as "?"), what was read before stays, and the coding is kept.
bytes Labels/binary.xpl "LC,00,0,Kept\r\nLC,00,1~\x00\xff,00,x\r\nLC,00,2,Never read\r\n\x00\x00"
start
type Edit2 "0A1B2C"
dialog Labels/binary.xpl
click Button2
expect messages = "'?\xff' is not a valid integer value"
expect labels.0.text.0 = "0,Kept"
expect labels.0.text.2 = ""
expect Edit2.text = "0A1B2C"
click E_Byte1
expect Edit3.text = "00011011"
# a file without any label line and no line end at all reads as no labels
bytes Labels/noise.lbl "\x00\x01\x02\x03\xfe\xff"
dialog Labels/noise.lbl
click Button2
expect messages = ""
expect labels.0.text.0 = ""
expect Edit2.text = "0A1B2C"
