# Joining the digit boxes keeps the coding's form: its digit count, leading
# zeros and "+"; a number that outgrows it takes as many digits as it needs,
# always an odd number of them.
start
type Edit2 "04115+"
type E_Byte21 "1"
focus Edit2
expect Edit2.text = "04119+"
expect state.CodingText = "04119"
expect state.ShortCodingMode = "true"
expect messages = ""
type Edit2 "5+"
type E_Byte0 "1"
focus Edit2
# 8388608 + 5
expect Edit2.text = "8388613+"
expect state.ShortCodingMode = "true"
