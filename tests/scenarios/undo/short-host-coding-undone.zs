# The host's own short coding, undone to, is a short coding again, with its
# digits as the host passed them.
start 04115 PN1 UNIT
expect messages ~ "No label file"
type Edit2 "0A1B"
focus E_Byte0
expect state.ShortCodingMode = "false"
key 90 ctrl
expect Edit2.text = "04115"
expect state.CodingText = "04115"
expect state.ShortCodingMode = "true"
expect Label20.visible = "true"
expect status.0 = "Coding restored to the one received"
close
expect missing from-rpk.txt
