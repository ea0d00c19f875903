# A history file in a folder that is not there: the return goes on and the
# status bar says the history did not take it; no folder is made.
file Zelmor.ini <<END
[Software]
History-file=gone/returns.db
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
expect clipboard = "0A1C"
expect status.0 ^ "Coding returned; not recorded in the history: History file "
expect status.0 ~ "gone/returns.db: cannot open it"
expect missing gone
expect messages !~ "istory"
