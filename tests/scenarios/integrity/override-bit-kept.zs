# Byte 2 holds bit 3 "Locked by the factory", marked not to be changed: no
# view changes it; writes that keep it go through.
file Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl <<END
; sample
LC,00,0,Heater on
LC,02,0-7,5,Idle speed offset (rpm)
LC,02,3=1,Locked by the factory[[not to be changed by the user]]
; end of section
END
start 0A1B2C3D0580 PN12345 CONTROLLER-UNIT-A
expect messages = ""
click E_Byte2
expect E_Byte2.readonly = "true"
expect Edit1.text = "44"
type Edit1 "50"
key Enter
expect messages = "Bit 3 of byte 2 (\"Locked by the factory\") is not to be changed here: the label file marks it so. The coding stays as it was."
expect Edit2.text = "0A1B2C3D0580"
expect Edit1.text = "44"
click CB3
expect messages ~ "Bit 3 of byte 2"
expect Edit2.text = "0A1B2C3D0580"
expect CB3.checked = "true"
# value 46 keeps bit 3
type Edit1 "46"
key Enter
expect messages = ""
expect Edit2.text = "0A1B2E3D0580"
click CB0
expect messages = ""
expect Edit2.text = "0A1B2F3D0580"
