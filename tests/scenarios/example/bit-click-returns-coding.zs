# A host starts the editor on a 3-byte coding; one bit is clicked; closing returns it.
file Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl <<END
; sample module
LC,02,0,Heater on
LC,02,5,Mirror fold
; the reader stops before a last line, so a comment closes the section
END
start 0A1B2C PN12345 CONTROLLER-UNIT-A
click E_Byte2
expect Edit3.text = "00101100"
expect Label11.text = "Heater on"
click CB0
expect Edit2.text = "0A1B2D"
close
expect file.from-rpk.txt = "0A1B2D\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
