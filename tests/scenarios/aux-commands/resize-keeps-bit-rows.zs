# A byte with a field on bits 4-7 and labelled bits 0 and 1: after a resize
# across 959 pixels the two bit rows are still shown beside the field list.
file Labels/PN1-UNIT-2Byte.xpl <<END
; a field and two bits on byte 0
LC,00,0,Heater
LC,00,1,Fan
LC,00,4~7,00,None
LC,00,4~7,50,Five
; end of section
END
start 541B PN1 UNIT
expect CB0.visible = "true"
expect CB1.visible = "true"
expect CB2.visible = "false"
expect ComboBox1.visible = "true"
resize 980 309
expect CB0.visible = "true"
expect Label4.visible = "true"
expect CB2.visible = "false"
expect ComboBox1.top = "163"
