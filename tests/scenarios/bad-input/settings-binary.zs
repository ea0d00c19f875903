# A settings file that is no text (here saved as UTF-16, as some editors do)
# gives the defaults without a message, and the close leaves it as it was
# instead of writing its own settings over the user's.
bytes Zelmor.ini "\xff\xfe[\x00S\x00o\x00f\x00t\x00w\x00a\x00r\x00e\x00]\x00\r\x00\n\x00S\x00c\x00r\x00e\x00e\x00n\x00-\x00x\x00=\x005\x000\x00\r\x00\n\x00"
file Labels/PN1-UNIT-2Byte.xpl <<END
; labels
LC,00,0,Heater
;
END
start 0A1B PN1 UNIT
expect messages = ""
expect window.left = "200"
expect window.top = "320"
click E_Byte1
type E_Byte1 "1C"
key PageUp
close
expect messages = ""
expect file.Zelmor.ini = "\xff\xfe[\x00S\x00o\x00f\x00t\x00w\x00a\x00r\x00e\x00]\x00\r\x00\n\x00S\x00c\x00r\x00e\x00e\x00n\x00-\x00x\x00=\x005\x000\x00\r\x00\n\x00"
expect file.from-rpk.txt = "0A1C\r\nPN1\r\nUNIT\r\n"
