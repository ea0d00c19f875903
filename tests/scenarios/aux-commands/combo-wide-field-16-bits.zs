# A 16-bit field on bytes 3-4: the option's four digits replace exactly that
# window of the coding; a code wider than 16 bits is refused.
file Labels/PN1-UNIT-7Byte.xpl <<END
; one 16-bit field at byte 3
LC,03,0~15,0580,Default
LC,03,0~15,10000,Too wide
LC,03,0~15,1234,Other
; end of section
END
start 0A1B2C0580FFEE PN1 UNIT
click E_Byte3
expect Edit3.text = "0000010110000000"
expect ComboBox1.index = "0"
choose ComboBox1 2
expect Edit2.text = "0A1B2C1234FFEE"
expect ComboBox1.index = "2"
choose ComboBox1 1
expect messages ~ "does not fit bits 0-15"
expect Edit2.text = "0A1B2C1234FFEE"
expect ComboBox1.index = "2"
choose ComboBox1 0
expect Edit2.text = "0A1B2C0580FFEE"
