# Byte 2 of 0A1G is no hexadecimal byte, so showing it fails and the binary
# view keeps byte 1's digits. A bit click builds the new byte from those
# digits and the boxes, as always, and writes it as byte 2: no second error.
start 0A1G
click E_Byte1
expect messages ~ "1G"
expect state.SelectedByte = "2"
expect Edit3.text = "00001010"
click CB0
expect messages = "1G is not a hexadecimal byte (00 to FF)"
expect Edit2.text = "0A0B"
