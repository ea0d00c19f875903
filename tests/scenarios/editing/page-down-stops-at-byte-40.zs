# A coding longer than the forty byte boxes: Page Down stops at the last box.
start
paste Edit2 "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C"
expect state.ByteCount = "45"
click E_Byte38
key PageDown
expect state.SelectedByte = "40"
expect focus = "E_Byte39"
key PageDown
expect state.SelectedByte = "40"
expect focus = "E_Byte39"
expect Edit3.text = "00100111"
expect E_Byte39.color = "#FFFF00"
