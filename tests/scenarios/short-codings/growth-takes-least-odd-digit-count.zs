# A value that needs more digits takes the least odd digit count that holds
# it, whichever side the "+" stands on.
start
type Edit2 "+001"
expect state.ShortCodingMode = "true"
# bit 12 is digit box 11
type E_Byte11 "1"
key Tab
expect Edit2.text = "+04097"
expect state.ShortCodingMode = "true"
type Edit2 "001+"
type E_Byte11 "1"
key Tab
expect Edit2.text = "04097+"
expect state.ShortCodingMode = "true"
