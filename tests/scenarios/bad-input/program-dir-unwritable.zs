# Neither the settings file nor the exchange file can be written (each path
# is taken by a folder, which even root cannot write over). Closing asks
# whether to go back or close without returning, and says why; the clipboard
# holds the coding; going back keeps the window open with the coding as
# edited, so nothing is lost; once the path is free the close returns it.
file Zelmor.ini/kept.txt <<END
kept
END
file from-rpk.txt/kept.txt <<END
kept
END
file Labels/PN1-UNIT-2Byte.xpl <<END
; labels
LC,00,0,Heater
;
END
start 0A1B PN1 UNIT
expect messages = ""
click E_Byte0
focus CB0
click CB0
expect Edit2.text = "0B1B"
close
expect messages ^ "The coding '0B1B' cannot be returned: Cannot write "
expect messages = ""
expect window.closed = "false"
expect clipboard = "0B1B"
expect Edit2.text = "0B1B"
expect file.from-rpk.txt/kept.txt = "kept\r\n"
expect file.Zelmor.ini/kept.txt = "kept\r\n"
key Escape
expect messages ~ "from-rpk.txt"
expect Edit2.text = "0B1B"
remove from-rpk.txt/kept.txt
remove from-rpk.txt
close
expect messages = ""
expect file.from-rpk.txt = "0B1B\r\nPN1\r\nUNIT\r\n"
expect file.Zelmor.ini/kept.txt = "kept\r\n"
