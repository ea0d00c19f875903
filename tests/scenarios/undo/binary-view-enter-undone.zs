# Digits typed into the binary view and applied by Enter are one step. Digits
# typed and not applied yet are all that Ctrl+Z takes back then.
file Labels/PN1-UNIT-3Byte.xpl <<END
; sample module
LC,02,0,Heater on
; end of section
END
start 0A1B2C PN1 UNIT
click E_Byte2
type Edit3 "11110001"
key Enter
expect Edit2.text = "0A1BF1"
type Edit3 "00000000"
key 90 ctrl
expect Edit3.text = "11110001"
expect Edit2.text = "0A1BF1"
key 90 ctrl
expect Edit2.text = "0A1B2C"
expect Edit3.text = "00101100"
expect CB0.checked = "false"
expect Label11.text = "Heater on"
key 89 ctrl
expect Edit2.text = "0A1BF1"
expect CB0.checked = "true"
expect messages = ""
