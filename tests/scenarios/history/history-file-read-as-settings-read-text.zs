# History-file= is read as the settings file reads a text: "" in quotes is
# empty and a "; comment" is no part of the name, so both turn the history
# off; no file of either name is made.
file Zelmor.ini <<END
[Software]
History-file=""
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect status.0 = "Coding returned"
expect missing Zelmor-history.sqlite
expect missing "\"\""
expect history.count = "0"
