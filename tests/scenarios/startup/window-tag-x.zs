# X before the coding opens a second window a whole window height (309) and a
# gap of 8 above the stored place, so neither covers the other;
# the tag is no part of the coding, the label names or the returned file, and
# the window stores no settings at close.
file Labels/PN12345-CU-3Byte.xpl <<END
; three bytes
LC,00,0,Heater on
; end
END
start X0A1B2C PN12345 CU
expect state.WindowTag = "X"
expect state.HostCoding = "0A1B2C"
expect state.InitialCoding = "0A1B2C"
expect state.HostMode = "true"
expect Edit2.text = "0A1B2C"
expect window.top = "3"
expect window.left = "200"
expect window.caption = "Ver.1.0.6.24 - Zelmor no.2"
expect Label11.text = "Heater on"
type Edit2 "0A1B2D"
close
expect file.from-rpk.txt = "0A1B2D\r\nPN12345\r\nCU\r\n"
expect missing Zelmor.ini
expect messages = ""
