# Byte 0 holds three fields: bits 0-1, 2-3 and 4-7. Choosing an option writes
# its code into that field's bits only; the other bits and bytes stay.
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
expect ComboBox1.items = "00 Off|01 Low|03 High"
expect ComboBox1.index = "0"
expect ComboBox2.index = "1"
expect ComboBox3.index = "1"
choose ComboBox1 2
expect Edit2.text = "571B2C"
expect ComboBox1.index = "2"
choose ComboBox2 2
expect Edit2.text = "5F1B2C"
expect ComboBox2.index = "2"
choose ComboBox3 2
expect Edit2.text = "FF1B2C"
expect ComboBox3.index = "2"
choose ComboBox2 0
expect Edit2.text = "F31B2C"
choose ComboBox3 0
expect Edit2.text = "031B2C"
expect messages = ""
close
expect file.from-rpk.txt = "031B2C\r\nPN1\r\nUNIT\r\n"
