# Return coding and Insert say in the status bar that they worked; a refused
# return does not claim one.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
paste Edit2 "0A1G"
click Return1
expect messages ~ "was not returned"
expect status.0 != "Coding returned"
paste Edit2 "0A1C"
click Return1
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
expect status.0 = "Coding returned"
key Insert
expect clipboard = "00001010\r\n00011100"
expect status.0 = "Coding copied to the clipboard as binary lines, one per byte"
