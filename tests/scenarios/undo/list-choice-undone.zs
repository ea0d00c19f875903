# A list choice is one step; undone, the lists show the coding's options again.
file Labels/PN1-UNIT-3Byte.xpl <<END
; three fields on byte 0
LC,00,0~1,00,Off
LC,00,0~1,01,Low
LC,00,0~1,03,High
LC,00,2~3,00,Mode A
LC,00,2~3,04,Mode B
LC,00,2~3,0C,Mode C
LC,00,4~7,00,None
LC,00,4~7,50,Five
LC,00,4~7,F0,All
; end of section
END
start 541B2C PN1 UNIT
choose ComboBox1 2
choose ComboBox3 2
expect Edit2.text = "F71B2C"
key 90 ctrl
expect Edit2.text = "571B2C"
expect ComboBox3.index = "1"
expect ComboBox1.index = "2"
key 90 ctrl
expect Edit2.text = "541B2C"
expect ComboBox1.index = "0"
key 90 ctrl shift
expect Edit2.text = "571B2C"
expect ComboBox1.index = "2"
expect messages = ""
