# The host's stop file closes without returning a coding it cannot take,
# and asks nobody.
start 0A1B PN1 UNIT
expect messages ~ "No label file"
paste Edit2 "0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B0A1B"
file stop-rpk.txt <<END
stop
END
timer
expect window.closed = "true"
expect messages = ""
expect missing from-rpk.txt
