# A lower-case x is no tag: it stays in the coding and in the label names.
file Labels/PN12345-CU-3Byte.xpl <<END
; seven characters make 3 bytes
LC,00,0,Heater on
; end
END
start x0A1B2C PN12345 CU
expect state.WindowTag = ""
expect state.HostCoding = "x0A1B2C"
expect state.InitialCoding = "x0A1B2C"
expect Edit2.text = "x0A1B2C"
expect state.HostMode = "true"
expect window.top = "320"
expect window.caption !~ "Zelmor no.2"
expect state.LabelFileFound = "true"
