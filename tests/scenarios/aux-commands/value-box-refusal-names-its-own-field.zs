# A value that does not fit is refused for the field it was typed for, also
# when Page Down or Page Up has already selected another byte; the coding
# stays as it was.
file Labels/PN1-UNIT-3Byte.xpl <<END
; x
LC,00,4-7,5,Upper nibble of byte 0
LC,01,0-3,2,Lower nibble of byte 1
; end
END
start 3A1B2C PN1 UNIT
type Edit1 "5"
key PageDown
expect messages = "5 does not fit bits 4-7: the value is shown with its bits in place, so it may use only those bits."
expect Edit2.text = "3A1B2C"
click E_Byte1
expect Edit1.text = "11"
type Edit1 "80"
key PageUp
expect messages = "80 does not fit bits 0-3: the value is shown with its bits in place, so it may use only those bits."
expect Edit2.text = "3A1B2C"
