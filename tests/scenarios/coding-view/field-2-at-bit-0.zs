# Field 2 beginning at bit 0 (after an override entry) has rows of its own
# in a narrow window: caption at 89, combo at 85.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,7=1,Reserved
LC,00,0~1,00,Off
LC,00,0~1,01,On
; end of section
END
start 01 PN1 MOD
expect labels.0.entry.9.Field2Low = "0"
expect ComboBox2.items ^ "00 Off|01 On"
expect ComboBox2.index = "1"
expect _resolutionbyte2.text = "Bit 0-1"
expect _resolutionbyte2.top = "89"
expect _resolutionbyte2.left = "16"
expect ComboBox2.top = "85"
expect ComboBox2.visible = "true"
expect ComboBox1.visible = "false"
expect Label18.text = "Reserved"
expect Label18.color = "#E31A0F"
resize 1000 309
click E_Byte0
expect CB0.top = "93"
expect _resolutionbyte2.top = "98"
expect ComboBox2.top = "95"
