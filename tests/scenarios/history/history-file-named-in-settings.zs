# History-file= names another file, under the program's folder when relative.
file Zelmor.ini <<END
[Software]
History-file=records/returns.db
END
file records/keep.txt <<END
x
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect status.0 = "Coding returned"
expect exists records/returns.db
expect missing Zelmor-history.sqlite
expect history ^ "PN12345 CU: 0A1B -> 0A1C (byte 1 bit 0: on -> off; "
