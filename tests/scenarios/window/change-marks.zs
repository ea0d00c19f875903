# Every byte, bit, list and value box whose value differs from the coding
# the host passed is marked, and only while it differs.
file Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl <<END
; Sample label file for the Zelmor editor: a made-up door and cabin controller
LC,00,0,Heater on
LC,00,1,Rear window defrost
LC,00,3,Mirror fold
LC,00,7=1,Service mode[[Set by the workshop tool only]]
LC,01,0~1,00,Language English
LC,01,0~1,01,Language German
LC,01,0~1,02,Language French
LC,01,0~1,03,Language Norwegian
LC,01,2~3,00,Units metric
LC,01,2~3,04,Units imperial
LC,01,2~3,08,Units nautical
LC,01,4~7,00,Region Europe
LC,01,4~7,10,Region America
LC,01,4~7,20,Region Asia
LC,02,0-7,5,Idle speed offset (rpm)
LC,02,3=1,Locked by the factory[[not to be changed by the user]]
LC,03,0-1,1,Wiper delay step
LC,03,0-1,1,Wiper delay (same bits, second text)
LC,03,4-7,10,Chime volume (percent)
LC,04,0~15,0000,Calibration none
LC,04,0~15,0580,Calibration set A
LC,04,0~15,1200,Calibration set B
LC,05,X,Low byte of the calibration set: change it through byte 4
LC,05,7,Calibration locked
; end of the long-coding section
END
start 001005210000 PN12345 CONTROLLER-UNIT-A
expect marks = ""
click E_Byte1
choose ComboBox3 2
expect marks = "E_Byte1|ComboBox3"
# the byte stays marked when another byte is selected; that byte's views are its own
click E_Byte0
expect marks = "E_Byte1"
click CB0
expect marks = "E_Byte0|E_Byte1|CB0"
expect CB0.changed = "true"
expect CB1.changed = "false"
# a numeric value box
click E_Byte3
focus Edit1
set Edit1 ""
type Edit1 "3"
key Tab
expect Edit2.text = "012005230000"
expect marks = "E_Byte0|E_Byte1|E_Byte3|Edit1"
# a field over two bytes marks both bytes and its list
click E_Byte4
choose ComboBox1 1
expect Edit2.text = "012005230580"
expect marks = "E_Byte0|E_Byte1|E_Byte3|E_Byte4|E_Byte5|ComboBox1"
# back to the received coding: no marks are left
key 90 ctrl
key 90 ctrl
key 90 ctrl
key 90 ctrl
expect Edit2.text = "001005210000"
expect marks = ""
# a byte beyond the received coding is new
focus Edit2
set Edit2 "00100521000011"
expect marks = "E_Byte6"
