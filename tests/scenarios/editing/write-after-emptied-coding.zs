# An emptied coding box leaves the coding text "1" and the old byte count;
# the bit boxes still show byte 0A. A bit click then writes byte 1 in place
# of that "1", and so does a byte typed into the first box: each time the
# coding keeps two digits per byte.
start 0A1B
type Edit2 ""
expect state.CodingText = "1"
expect state.ByteCount = "2"
expect Edit3.text = "00001010"
click CB0
expect Edit2.text = "0B"
type Edit2 ""
type E_Byte0 "FF"
focus Edit2
expect messages = ""
expect Edit2.text = "FF"
