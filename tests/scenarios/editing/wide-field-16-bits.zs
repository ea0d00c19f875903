# Byte 3 begins a 16-bit field: the binary view shows bytes 3 and 4, the bit
# boxes the first eight digits, which are byte 3. A bit click changes just that
# bit of byte 3; byte 4 and the two digits of every byte stay.
file Labels/PN12345-CONTROLLER-UNIT-A-5Byte.xpl <<END
; module with a 16-bit field in bytes 3 and 4
LC,03,0~15,3D4E,Standard
LC,03,0~15,3F4E,Variant
; end of the long-coding section
END
start 0A1B2C3D4E PN12345 CONTROLLER-UNIT-A
click E_Byte3
expect Edit3.text = "0011110101001110"
expect Label35.text = "Byte 3-4"
expect ComboBox1.index = "0"
expect CB1.checked = "false"
expect CB0.checked = "true"
click CB1
expect Edit2.text = "0A1B2C3F4E"
expect Edit3.text = "0011111101001110"
expect ComboBox1.index = "1"
expect CB1.checked = "true"
click CB0
expect Edit2.text = "0A1B2C3E4E"
expect CB0.checked = "false"
expect CB1.checked = "true"
click CB7
expect Edit2.text = "0A1B2CBE4E"
expect messages = ""
close
expect file.from-rpk.txt = "0A1B2CBE4E\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
