# Showing a byte sets its bit boxes, and each box's click handler runs a
# refresh inside the one that shows the byte; afterwards each combo still
# shows the item of its field's value, and holds every option once.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0~1,00,Off
LC,00,0~1,01,On
LC,01,7,Heater
LC,01,0~1,00,Off
LC,01,0~1,01,On
LC,01,0~1,02,Auto
; end of section
END
start 0182 PN1 MOD
expect ComboBox1.items = "00 Off|01 On"
expect ComboBox1.index = "1"
# bit 7 is labelled and set: the refresh marks it and checks its box
click E_Byte1
expect CB7.checked = "true"
expect Label18.color = "#0000FF"
expect ComboBox1.items = "00 Off|01 On|02 Auto"
expect ComboBox1.index = "2"
click E_Byte0
expect CB7.checked = "false"
expect ComboBox1.items = "00 Off|01 On"
expect ComboBox1.index = "1"
expect messages = ""
