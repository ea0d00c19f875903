# A "d" or "h" shorthand whose digits are no number of its base fails with the
# platform's message; CodingText loses the last character, Edit2 keeps the text.
start
paste Edit2 "12G4d"
expect messages = "'12G4' is not a valid integer value"
expect Edit2.text = "12G4d"
expect state.CodingText = "12G4"
paste Edit2 "12x4h"
expect messages = "'12x4' is not a valid integer value"
expect Edit2.text = "12x4h"
expect state.CodingText = "12x4"
