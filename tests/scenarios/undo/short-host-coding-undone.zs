# The host's own short coding, undone to, is a short coding again, with its
# digits as the host passed them. The module stays short meanwhile: byte
# pairs typed for it are an invalid short coding.
start 04115 PN1 UNIT
expect messages ~ "No label file"
type Edit2 "0A1B"
focus E_Byte0
expect state.ShortCodingMode = "true"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
key 90 ctrl
expect Edit2.text = "04115"
expect state.CodingText = "04115"
expect state.ShortCodingMode = "true"
expect Label20.visible = "true"
expect status.0 = "Coding restored to the one received"
close
expect missing from-rpk.txt
