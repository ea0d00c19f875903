# Settings that cannot be written are not reported, and the close goes on to
# return the changed coding.
file Zelmor.ini/old.txt <<END
kept
END
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
close
expect messages = ""
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
expect file.Zelmor.ini/old.txt = "kept\r\n"
# the window is closed: input goes nowhere
type Edit2 "0A1D"
expect Edit2.text = "0A1C"
