# All 24 digit boxes holding a one give the largest short coding, in the
# form it was typed as far as it can: 8 digits need a ninth to stay a short
# coding, and ten characters would be byte pairs, so the "+" goes.
start
paste Edit2 "8388607+"
expect E_Byte0.text = "0"
expect E_Byte1.text = "1"
type E_Byte0 "1"
focus Edit2
expect state.CodingText = "016777215"
expect Edit2.text = "016777215"
expect messages = ""
