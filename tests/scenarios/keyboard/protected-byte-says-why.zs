# A byte the label file protects (an override bit) takes no typing: a key
# typed into its box, or into a factor box, says why in the status bar.
file Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl <<END
; sample
LC,00,0,Heater on
LC,02,0-7,5,Idle speed offset (rpm)
LC,02,3=1,Locked by the factory[[not to be changed by the user]]
; end of section
END
start 0A1B2C3D0580 PN12345 CONTROLLER-UNIT-A
click E_Byte2
expect E_Byte2.readonly = "true"
key 70
expect status.0 = "Byte 2 is not typed over: the label file protects bit 3 (\"Locked by the factory\"). Its other bits switch in the bit boxes."
expect Edit2.text = "0A1B2C3D0580"
set StatusBar1 ""
type E_Byte2 "FF"
expect status.0 ^ "Byte 2 is not typed over"
expect E_Byte2.text = "2C"
key 48
expect focus = "E_Byte2"
focus Edit7
key 49
expect status.0 = "The factor comes from the label file; it is not typed over."
expect messages = ""
