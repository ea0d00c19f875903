# Below 959 pixels a field on bits 2-3 sits on fixed row 129 (times the scale);
# from 959 on it follows bit box CB2. A resize across that width places the
# list again, and back; the bit rows stay hidden.
file Labels/PN1-UNIT-2Byte.xpl <<END
; one field on bits 2-3 of byte 0
LC,00,2~3,00,Mode A
LC,00,2~3,04,Mode B
; end of section
END
outer 371
start 541B PN1 UNIT
expect ComboBox1.top = "155"
expect _resolutionbyte1.top = "161"
resize 980 400
expect ComboBox1.top = "129"
expect _resolutionbyte1.top = "132"
expect _resolutionbyte1.left = "16"
expect ComboBox1.visible = "true"
expect CB2.visible = "false"
expect Label5.visible = "false"
resize 700 371
expect ComboBox1.top = "155"
expect _resolutionbyte1.left = "19"
