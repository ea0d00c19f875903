# Reading messages clears them: a second read right after is empty.
start
expect messages ~ ""
expect messages = ""
expect messages !~ "|"
