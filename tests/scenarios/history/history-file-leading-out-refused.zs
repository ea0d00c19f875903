# History-file= naming a file out of the program's folder is refused: the
# return goes on, nothing is recorded anywhere, and the status bar says why.
file Zelmor.ini <<END
[Software]
History-file=../escaped.sqlite
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
expect status.0 = "Coding returned; not recorded in the history: History-file=../escaped.sqlite in Zelmor.ini is refused: a \"..\" in it leads out of the program's folder"
expect history ~ "leads out of the program's folder"
