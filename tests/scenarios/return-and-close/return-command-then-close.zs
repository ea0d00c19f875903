# The return command sets HostCoding to what it returned, but the comparison at
# close is with the coding the host passed, so the close returns again.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click Return1
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
expect state.HostCoding = "0A1C"
expect state.InitialCoding = "0A1B"
remove from-rpk.txt
close
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
