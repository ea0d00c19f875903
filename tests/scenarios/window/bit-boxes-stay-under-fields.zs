# After a change made through a list, the bit boxes stay hidden behind the
# fields: the byte view after the change is what selecting the byte shows.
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
click E_Byte1
expect CB0.visible = "false"
expect CB7.visible = "false"
expect ComboBox1.visible = "true"
expect _resolutionbyte1.text = "Bit 0-1"
choose ComboBox1 1
expect Edit2.text ^ "0A19"
expect CB0.visible = "false"
expect CB2.visible = "false"
expect CB7.visible = "false"
expect Label3.visible = "false"
expect ComboBox1.visible = "true"
expect _resolutionbyte1.visible = "true"
# the same after a typed coding
paste Edit2 "0A1A2C3D0580"
expect CB0.visible = "false"
expect CB7.visible = "false"
expect ComboBox1.visible = "true"
# and after Restore
click Backtostandard1
expect Edit2.text = "0A1B2C3D0580"
expect CB0.visible = "false"
expect ComboBox1.visible = "true"
