# Without argument 3 the exchange file still has three lines, the last empty.
file Labels/PN12345--2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345
type Edit2 "0A1C"
close
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\n\r\n"
