# Opened by hand, a UTF-16 label file (little-endian without a byte-order
# mark, big-endian with one) is refused with a message naming it; the coding
# and its view stay as they were.
bytes Labels/le.xpl ";\x00 \x00U\x00T\x00F\x00-\x001\x006\x00\x0d\x00\x0a\x00L\x00C\x00,\x000\x000\x00,\x000\x00,\x00H\x00e\x00a\x00t\x00e\x00r\x00\x0d\x00\x0a\x00;\x00\x0d\x00\x0a\x00"
bytes Labels/be.lbl "\xfe\xff\x00;\x00 \x00U\x00T\x00F\x00-\x001\x006\x00\x0d\x00\x0a\x00L\x00C\x00,\x000\x000\x00,\x000\x00,\x00H\x00e\x00a\x00t\x00e\x00r\x00\x0d\x00\x0a\x00;\x00\x0d\x00\x0a"
start
type Edit2 "0A1B"
click E_Byte1
dialog Labels/le.xpl
click Button2
expect messages = "The label file cannot be opened.\r\nle.xpl is UTF-16 text and was not read: label files are single-byte text."
expect Edit2.text = "0A1B"
expect Edit3.text = "00011011"
dialog Labels/be.lbl
click Button2
expect messages = "The label file cannot be opened.\r\nbe.lbl is UTF-16 text and was not read: label files are single-byte text."
expect Edit2.text = "0A1B"
