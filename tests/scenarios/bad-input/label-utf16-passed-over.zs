# A UTF-16 label file without a byte-order mark (big-endian here) under the
# first name: the next name is used, and the status bar says why the first
# was not.
bytes Labels/PN1-UNIT-2Byte.xpl "\x00;\x00 \x00U\x00T\x00F\x00-\x001\x006\x00\x0d\x00\x0a\x00L\x00C\x00,\x000\x000\x00,\x000\x00,\x00H\x00e\x00a\x00t\x00e\x00r\x00\x0d\x00\x0a\x00;\x00\x0d\x00\x0a"
file Labels/PN1-UNIT.xpl <<END
; plain name
LC,00,0,From the plain name
;
END
start 0A1B PN1 UNIT
expect messages = ""
expect Label11.text = "From the plain name"
expect status.0 = "PN1-UNIT-2Byte.xpl is UTF-16 text and was not read: label files are single-byte text."
