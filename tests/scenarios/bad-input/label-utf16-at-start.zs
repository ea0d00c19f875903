# A label file saved as UTF-16 holds no line a reader takes byte by byte.
# At start-up it is passed over like an unreadable file, and the user is told
# which file it was: in the box that no label file was found, and in the
# status bar. The coding and the file stay as they were.
bytes Labels/PN1-UNIT-2Byte.xpl "\xff\xfe;\x00 \x00U\x00T\x00F\x00-\x001\x006\x00\x0d\x00\x0a\x00L\x00C\x00,\x000\x000\x00,\x000\x00,\x00H\x00e\x00a\x00t\x00e\x00r\x00\x0d\x00\x0a\x00;\x00\x0d\x00\x0a\x00"
start 0A1B PN1 UNIT
expect messages = "No label file was found for this module.\r\nPN1-UNIT-2Byte.xpl is UTF-16 text and was not read: label files are single-byte text.\r\nThe coding can still be edited bit by bit."
expect status.0 = "PN1-UNIT-2Byte.xpl is UTF-16 text and was not read: label files are single-byte text."
expect Edit2.text = "0A1B"
click E_Byte0
expect Edit3.text = "00001010"
expect file.Labels/PN1-UNIT-2Byte.xpl = "\xff\xfe;\x00 \x00U\x00T\x00F\x00-\x001\x006\x00\x0d\x00\x0a\x00L\x00C\x00,\x000\x000\x00,\x000\x00,\x00H\x00e\x00a\x00t\x00e\x00r\x00\x0d\x00\x0a\x00;\x00\x0d\x00\x0a\x00"
