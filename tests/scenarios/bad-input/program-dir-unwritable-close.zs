# The exchange file cannot be written (a folder takes its path): the close
# question says so and offers to close without returning; closing so writes
# nothing and keeps what was there.
file from-rpk.txt/kept.txt <<END
kept
END
start 0A1B PN1 UNIT
paste Edit2 "0B1B"
answer close
close
expect window.closed = "true"
expect messages ~ "cannot be returned: Cannot write "
expect file.from-rpk.txt/kept.txt = "kept\r\n"
expect clipboard = "0B1B"
