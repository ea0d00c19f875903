# An OEM-dir with a value (or an empty one) stays as it is at close.
file Zelmor.ini <<END
[Software]
OEM-dir=OEM1
END
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
close
expect file.Zelmor.ini = "[Software]\r\nOEM-dir=OEM1\r\nScreen-x=200\r\nScreen-y=320\r\nLast-dir=\r\n"
expect state.OemDir = "OEM1"
