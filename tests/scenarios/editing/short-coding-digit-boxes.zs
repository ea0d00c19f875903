# Started without a coding, a short coding shows its 24 bits one per byte box,
# bit 23 first; leaving any digit box turns all 24 into the decimal coding,
# written as the coding was (its "+" kept).
start
type Edit2 "5+"
expect state.ShortCodingMode = "true"
expect E_Byte0.text = "0"
expect E_Byte21.text = "1"
expect E_Byte23.text = "1"
type E_Byte21 "0"
focus Edit2
# 23 zeros and a final one
expect state.CodingText = "1"
expect Edit2.text = "1+"
expect E_Byte21.text = "0"
expect E_Byte23.text = "1"
expect messages = ""
# leaving a box reports the change even without a coding from the host
expect status.0 = "Coding changed from the one received"
