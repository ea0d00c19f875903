# A wide field keeps its byte range, and an override bit without a label gets
# no check box, also after a change of the coding.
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
start 0A1B2C3D0580 PN12345 CONTROLLER-UNIT-A
click E_Byte4
expect Label35.text = "Byte 4-5"
paste Edit2 "0A1B2C3D1200"
expect Label35.text = "Byte 4-5"
click E_Byte0
expect CB7.visible = "false"
expect CB0.visible = "true"
click CB0
expect Edit2.text = "0B1B2C3D1200"
expect CB7.visible = "false"
expect CB2.visible = "false"
expect CB0.visible = "true"
