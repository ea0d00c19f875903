# An exchange file that cannot be written: the return ends with a message, the
# clipboard already holds the coding, and what stood at the path is untouched.
# At close the settings are written first, then the failure keeps the window open.
file from-rpk.txt/old.txt <<END
kept
END
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect messages ~ "from-rpk.txt"
expect clipboard = "0A1C"
expect file.from-rpk.txt/old.txt = "kept\r\n"
close
expect messages ~ "from-rpk.txt"
expect file.Zelmor.ini = "[Software]\r\nScreen-x=200\r\nScreen-y=320\r\nLast-dir=\r\nOEM-dir=\r\n"
expect file.from-rpk.txt/old.txt = "kept\r\n"
# the window is still open and takes input
type Edit2 "0A1D"
expect Edit2.text = "0A1D"
expect E_Byte1.text = "1D"
