# History-file= empty in Zelmor.ini turns the history off: the return goes
# on and no file is made.
file Zelmor.ini <<END
[Software]
History-file=
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect status.0 = "Coding returned"
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
expect missing Zelmor-history.sqlite
expect history.count = "0"
