# A history file that is no database: the return goes on, the status bar
# says so, and the file stays as it was.
bytes Zelmor-history.sqlite "these are notes, not a history\r\n"
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect file.from-rpk.txt = "0A1C\r\nPN12345\r\nCU\r\n"
expect status.0 ^ "Coding returned; not recorded in the history: History file "
expect status.0 ~ "it is no SQLite database: damaged, or another program's file (file is not a database)"
expect file.Zelmor-history.sqlite = "these are notes, not a history\r\n"
expect history ~ "file is not a database"
# the close returns the same coding again and says the same
close
expect window.closed = "true"
expect file.Zelmor-history.sqlite = "these are notes, not a history\r\n"
