# A bit box the user enters sets or clears just its bit of the selected byte;
# the focus goes back to the byte box and the return carries the result.
file Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl <<END
; module with a label for bit 0 of byte 2
LC,02,0,Heater on
; the reader stops before a last line, so a comment closes the section
END
start 0A1B2C PN12345 CONTROLLER-UNIT-A
click E_Byte2
expect Edit3.text = "00101100"
expect CB5.checked = "true"
expect CB0.checked = "false"
click CB0
expect Edit2.text = "0A1B2D"
expect Edit3.text = "00101101"
expect E_Byte2.text = "2D"
expect Label11.color = "#0000FF"
expect focus = "E_Byte2"
expect state.SelectedByte = "3"
click CB5
expect Edit2.text = "0A1B0D"
expect E_Byte2.text = "0D"
expect CB5.checked = "false"
expect CB0.checked = "true"
expect E_Byte2.color = "#FFFF00"
expect E_Byte0.color = "#00FF00"
expect messages = ""
close
expect file.from-rpk.txt = "0A1B0D\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
