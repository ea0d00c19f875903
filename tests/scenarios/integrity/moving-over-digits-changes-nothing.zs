# Page Up/Down, Tab and clicks on the digit boxes of a short coding only
# move: the coding keeps its form.
start
paste Edit2 "04115+"
click E_Byte3
key PageDown
key PageDown
key PageUp
key Tab
click E_Byte20
key F1
key Escape
focus Edit2
expect Edit2.text = "04115+"
expect state.CodingText = "04115"
expect messages = ""
