# The return at close is recorded like Return coding, once.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
LC,01,1,Mirror fold
; end
END
start X0A1B PN12345 CU
type Edit2 "0A19"
close
expect window.closed = "true"
expect file.from-rpk.txt = "0A19\r\nPN12345\r\nCU\r\n"
expect history.count = "1"
expect history = "PN12345 CU (X): 0A1B -> 0A19 (byte 1 bit 1 \"Mirror fold\": on -> off)"
expect history.0.window = "X"
