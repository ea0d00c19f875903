# A short coding is a decimal number: "x12" and "$12" have no hexadecimal
# letter, so they are taken as short codings, and reading them fails.
start
paste Edit2 "x12"
expect state.ShortCodingMode = "true"
expect messages = "'x12' is not a valid integer value"
paste Edit2 "$12"
expect messages = "'$12' is not a valid integer value"
