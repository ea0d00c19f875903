# Eight binary digits typed into the binary view replace the selected byte on
# Enter; the other bytes stay.
file Labels/PN1-UNIT-3Byte.xpl <<END
; sample module
LC,02,0,Heater on
; end of section
END
start 0A1B2C PN1 UNIT
click E_Byte2
expect Edit3.text = "00101100"
type Edit3 "11110001"
key Enter
expect Edit2.text = "0A1BF1"
expect CB0.checked = "true"
expect messages = ""
type Edit3 "00000011"
focus Edit2
expect Edit2.text = "0A1B03"
