# Ctrl+Z undoes the coding whichever control has the focus: a bit box, a
# list, a button.
file Labels/PN1-UNIT-2Byte.xpl <<END
; x
LC,00,0,Heater on
LC,01,0~1,00,Off
LC,01,0~1,01,Low
LC,01,0~1,03,High
; end
END
start 0A1C PN1 UNIT
click CB0
expect Edit2.text = "0B1C"
click E_Byte1
choose ComboBox1 2
expect Edit2.text = "0B1F"
focus ComboBox1
key 90 ctrl
expect Edit2.text = "0B1C"
focus CB3
key 90 ctrl
expect Edit2.text = "0A1C"
focus SendAS
key 89 ctrl
expect Edit2.text = "0B1C"
expect messages = ""
