# The overview's search finds an option that is not chosen and names the
# value that would choose it; activating it selects its byte in the window
# and changes nothing.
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
click E_Byte4
overview search "Region Asia"
expect overview.hits = "byte 1 field bits 4-7: 20 \"Region Asia\" (now 10 \"Region America\")"
overview activate 0
expect state.SelectedByte = "2"
expect ComboBox3.index = "1"
expect Edit2.text = "001005210000"
expect messages = ""
overview search "defrost"
expect overview.hits = "byte 0 bit 1 \"Rear window defrost\": off"
overview search "Region Antarctica"
expect overview.hits = ""
