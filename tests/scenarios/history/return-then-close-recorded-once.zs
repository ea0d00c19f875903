# Return coding and the close after it hand the host one coding: one record.
# A coding returned again after another one is a return of its own.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
LC,01,0,Mirror fold
; end
END
start 0A1B PN12345 CU
type Edit2 "0A1A"
click Return1
type Edit2 "0B1A"
click Return1
type Edit2 "0A1A"
click Return1
close
expect window.closed = "true"
expect file.from-rpk.txt = "0A1A\r\nPN12345\r\nCU\r\n"
expect history.count = "3"
expect history = "PN12345 CU: 0A1B -> 0A1A (byte 1 bit 0 \"Mirror fold\": on -> off)|PN12345 CU: 0A1B -> 0B1A (byte 0 bit 0 \"Heater on\": off -> on; byte 1 bit 0 \"Mirror fold\": on -> off)|PN12345 CU: 0A1B -> 0A1A (byte 1 bit 0 \"Mirror fold\": on -> off)"
