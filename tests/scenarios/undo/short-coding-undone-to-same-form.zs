# A short coding comes back as it was typed, its "+" included, and shows as a
# short coding again.
start
type Edit2 "12345+"
type E_Byte23 "0"
focus Edit2
expect Edit2.text = "12344+"
key 90 ctrl
expect Edit2.text = "12345+"
expect state.CodingText = "12345"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
expect E_Byte23.text = "1"
expect window.caption ~ "Short coding"
key 89 ctrl
expect Edit2.text = "12344+"
expect E_Byte23.text = "0"
key 90 ctrl
# a long coding typed over it is undone to the short one as well
type Edit2 "0A1B"
focus E_Byte0
expect state.ShortCodingMode = "false"
key 90 ctrl
expect Edit2.text = "12345+"
expect state.ShortCodingMode = "true"
expect E_Byte23.text = "1"
expect Label20.visible = "true"
expect messages = ""
