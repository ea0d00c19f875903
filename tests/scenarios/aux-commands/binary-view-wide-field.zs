# The binary view of a 16-bit field takes 16 digits back into its two bytes;
# Enter in the coding box (which puts the selected byte's 8 digits there) is
# no error and changes nothing.
file Labels/PN1-UNIT-4Byte.xpl <<END
; one 16-bit field at byte 1
LC,01,0~15,0580,Default
LC,01,0~15,1234,Other
; end of section
END
start 0A0580FF PN1 UNIT
click E_Byte1
expect Edit3.text = "0000010110000000"
type Edit3 "0001001000110100"
key Enter
expect Edit2.text = "0A1234FF"
expect ComboBox1.index = "1"
type Edit3 "11110000"
key Enter
expect messages ~ "exactly 16"
expect Edit2.text = "0A1234FF"
focus Edit2
key Enter
expect messages = ""
expect Edit2.text = "0A1234FF"
expect Edit3.text = "0001001000110100"
