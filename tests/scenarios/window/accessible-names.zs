# What a screen reader says for the window's controls: the byte boxes with
# their digits, the selected one and the changed ones; the bit boxes with
# their labels; a list with its byte, bits and field; the binary view with
# its byte; the coding box with what it holds.
file Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl <<END
; Sample label file for the Zelmor editor: a made-up door and cabin controller
LC,00,0,Heater on
LC,00,1,Rear window defrost
LC,00,3,Mirror fold
LC,00,7=1,Service mode[[Set by the workshop tool only]]
LC,01,0~1,00,Language English
LC,01,0~1,01,Language German
LC,01,2~3,00,Units metric
LC,01,2~3,04,Units imperial
LC,01,4~7,00,Region Europe
LC,01,4~7,10,Region America
LC,01,4~7,20,Region Asia
LC,03,0-1,1,Wiper delay step
; end of the long-coding section
END
start 001005210000 PN12345 CONTROLLER-UNIT-A
expect Edit2.name = "Coding"
expect Edit2.description = "Long coding of 6 bytes"
expect E_Byte0.name = "Byte 0, 00, selected"
expect E_Byte1.name = "Byte 1, 10"
expect CB0.name = "Bit 0 Heater on"
expect CB3.name = "Bit 3 Mirror fold"
expect Edit3.name = "Binary view of Byte 0"
click CB3
expect CB3.name = "Bit 3 Mirror fold, changed"
expect E_Byte0.name = "Byte 0, 08, selected, changed"
click E_Byte1
expect E_Byte0.name = "Byte 0, 08, changed"
expect E_Byte1.name = "Byte 1, 10, selected"
expect ComboBox1.name = "Byte 1 bits 0-1 Language"
expect ComboBox2.name = "Byte 1 bits 2-3 Units"
expect ComboBox3.name = "Byte 1 bits 4-7 Region"
click E_Byte3
expect Edit1.name = "Value of Byte 3 bits 0-1 Wiper delay step, factor 1"
expect Edit7.name = "Factor of Byte 3 bits 0-1 Wiper delay step"
expect Edit1.description ^ "1 x value ="
expect SendAS.name = "Return coding"
