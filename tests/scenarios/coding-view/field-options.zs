# Options fill the combo of their field; the item whose code is the field's
# current value is selected, and the caption names the field's bits.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0~1,01,On
LC,00,0~1,00,Off
LC,01,0~3,0a,Ten
LC,01,0~3,0b,Eleven
LC,02,0~1,00,A off
LC,02,0~1,01,A on
LC,02,2~3,00,B off
LC,02,2~3,04,B on
LC,02,4~7,00,C off
LC,02,4~7,10,C on
LC,02,4~7,20,C two
; end of section
END
start 010A25 PN1 MOD
expect ComboBox1.items = "01 On|00 Off"
expect ComboBox1.index = "0"
expect ComboBox1.visible = "true"
expect _resolutionbyte1.text = "Bit 0-1"
expect _resolutionbyte1.visible = "true"
expect ComboBox2.visible = "false"
expect ComboBox3.visible = "false"
expect CB0.visible = "false"
expect Label3.visible = "false"
# a code in lower-case letters never matches the value's upper-case digits
click E_Byte1
expect ComboBox1.items = "0a Ten|0b Eleven"
expect ComboBox1.index = "-1"
expect _resolutionbyte1.text = "Bit 0-3"
# three fields of one byte, 25 = 0010 0101: 01, 04 and 20 with the bits in place
click E_Byte2
expect ComboBox1.items = "00 A off|01 A on"
expect ComboBox1.index = "1"
expect ComboBox2.items = "00 B off|04 B on"
expect ComboBox2.index = "1"
expect _resolutionbyte2.text = "Bit 2-3"
expect ComboBox2.visible = "true"
expect ComboBox3.items = "00 C off|10 C on|20 C two"
expect ComboBox3.index = "2"
expect Label30.text = "Bit 4-7"
expect Label30.visible = "true"
expect ComboBox3.visible = "true"
expect messages = ""
