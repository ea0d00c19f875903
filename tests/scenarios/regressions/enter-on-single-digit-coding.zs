# A coding of one digit has no whole byte: Enter on its box shows the digit
# in binary but writes nothing, so the coding is not padded behind the user's
# back.
start X2
key Enter
expect Edit3.text = "00000010"
expect Edit2.text = "2"
expect state.CodingText = "2"
