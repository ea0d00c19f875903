# A changed coding is returned at close: three lines with CR LF, the coding and
# arguments 2 and 3 (not 4), and the coding on the clipboard.
file from-rpk.txt <<END
an older return that is replaced, not appended to
END
file Labels/PN12345-CONTROLLER-UNIT-A-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CONTROLLER-UNIT-A Labels/module.xpl
type Edit2 "0A1C"
close
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
expect clipboard = "0A1C"
expect exists Zelmor.ini
expect messages = ""
