# A window tagged Y writes no settings at all, though it still returns a changed
# coding.
file Zelmor.ini <<END
[Software]
Screen-x=300
Screen-y=400
OEM-dir=N/A
END
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start Y0A1B PN12345 CU
type Edit2 "0A1C"
close
expect file.Zelmor.ini = "[Software]\r\nScreen-x=300\r\nScreen-y=400\r\nOEM-dir=N/A\r\n"
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
