# A 24-bit field read from byte 3 whose digits start at its bit 16: the binary
# view and the bit boxes show byte 5, so a bit click changes byte 5, not the
# selected byte 3.
file Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl <<END
; module with a field on the top eight bits of bytes 3 to 5
LC,03,16~23,5F,Standard
; end of the long-coding section
END
start 0A1B2C3D4E5F PN12345 CONTROLLER-UNIT-A
click E_Byte3
expect Edit3.text = "01011111"
expect CB7.checked = "false"
click CB7
expect Edit2.text = "0A1B2C3D4EDF"
expect Edit3.text = "11011111"
click CB0
expect Edit2.text = "0A1B2C3D4EDE"
