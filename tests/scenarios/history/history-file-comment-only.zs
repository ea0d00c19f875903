# History-file= with only a comment after it is empty: the history is off.
file Zelmor.ini <<END
[Software]
History-file=; off
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect status.0 = "Coding returned"
expect missing Zelmor-history.sqlite
expect missing "; off"
expect history.count = "0"
