# With a label file only the labelled bits keep their rows; a labelled bit
# that is set turns blue, a labelled bit that is clear stays black.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0,Fan
LC,00,2,Pump
LC,00,7,Heater
; end of section
END
start 8400 PN1 MOD
expect Edit3.text = "10000100"
expect Label18.text = "Heater"
expect Label18.color = "#0000FF"
expect Label13.text = "Pump"
expect Label13.color = "#0000FF"
expect Label11.text = "Fan"
expect Label11.color = "#000000"
expect CB7.checked = "true"
expect CB0.checked = "false"
expect CB0.visible = "true"
expect Label3.visible = "true"
expect CB2.visible = "true"
expect Label5.visible = "true"
expect CB7.visible = "true"
expect Label10.visible = "true"
expect CB1.visible = "false"
expect Label4.visible = "false"
expect CB3.visible = "false"
expect CB6.visible = "false"
expect Label9.visible = "false"
# a byte without labels hides every bit row
click E_Byte1
expect Edit3.text = "00000000"
expect CB0.visible = "false"
expect CB2.visible = "false"
expect CB7.visible = "false"
expect Label10.visible = "false"
expect Label18.text = ""
expect Label35.text = "Byte 1"
# a coding typed in sets the labelled bit 0 while the byte boxes are empty:
# nothing is written back, and once the boxes are set the flag is down, so
# the next click is the user's
click E_Byte0
paste Edit2 "8500"
expect Edit2.text = "8500"
expect CB0.checked = "true"
expect Label11.color = "#0000FF"
expect state.SettingBitBoxes = "false"
expect messages = ""
