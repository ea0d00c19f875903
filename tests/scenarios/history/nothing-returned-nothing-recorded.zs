# Only a coding written to the exchange file is recorded: a refused return,
# an unchanged close and an exchange file that cannot be written leave no
# record, and no history file is made for them.
start 0A1B PN12345 CU
type Edit2 "0A1"
click SendAS
expect missing from-rpk.txt
expect missing Zelmor-history.sqlite
# the exchange file cannot be written: a folder stands in its place
bytes from-rpk.txt/x "x"
type Edit2 "0A1C"
click SendAS
expect messages ~ "from-rpk.txt"
expect missing Zelmor-history.sqlite
type Edit2 "0A1B"
close
expect window.closed = "true"
expect missing Zelmor-history.sqlite
expect history.count = "0"
expect history = ""
