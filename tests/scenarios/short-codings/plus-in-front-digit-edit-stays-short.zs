# A host coding with a "+" in front stays short through a digit-box edit,
# keeps its "+", and undo back to the start restores text and mode exactly.
start +04115 PN1 UNIT
expect messages ~ "No label file"
expect state.ShortCodingMode = "true"
type E_Byte21 "1"
key Tab
expect Edit2.text = "+04119"
expect state.ShortCodingMode = "true"
key 90 ctrl
expect Edit2.text = "+04115"
expect state.ShortCodingMode = "true"
expect E_Byte21.text = "0"
key 89 ctrl
expect Edit2.text = "+04119"
expect state.ShortCodingMode = "true"
