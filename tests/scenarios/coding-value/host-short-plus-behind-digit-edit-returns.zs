# A host's short coding written with a "+" behind stays a short coding when
# a digit box is edited: the "+" stays, and the coding can be returned.
start 04115+ PN30000 SHORT-UNIT
expect messages ~ "No label file"
expect state.ShortCodingMode = "true"
# bit 2 is digit box 21 (box 0 shows bit 23)
type E_Byte21 "1"
key Tab
expect Edit2.text = "04119+"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
expect E_Byte24.visible = "false"
click Return1
expect messages = ""
expect file.from-rpk.txt = "04119+\r\nPN30000\r\nSHORT-UNIT\r\n"
