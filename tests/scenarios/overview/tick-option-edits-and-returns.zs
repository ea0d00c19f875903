# Ticking an option in the overview chooses it as the window's list does: the
# coding changes, the review lists the change and the return at close holds it.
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
expect changes = ""
overview search "Region Asia"
overview tick 0 on
expect Edit2.text = "002005210000"
expect state.SelectedByte = "2"
expect ComboBox3.index = "2"
expect changes = "byte 1 field bits 4-7: 10 \"Region America\" -> 20 \"Region Asia\"\n"
# a bit is clicked only when it differs
overview search "Heater on"
overview tick 0 off
expect Edit2.text = "002005210000"
overview tick 0 on
expect Edit2.text = "012005210000"
expect changes ~ "byte 0 bit 0 \"Heater on\": off -> on"
close
expect file.from-rpk.txt ^ "012005210000\r\n"
