# The host asks the editor to finish by creating stop-rpk.txt: the next tick
# deletes it and closes, returning the changed coding.
start 0A1B PN1 UNIT
click E_Byte0
click CB0
timer 2
expect window.closed = "false"
file stop-rpk.txt <<END
stop
END
timer
expect missing stop-rpk.txt
expect window.closed = "true"
expect file.from-rpk.txt = "0B1B\r\nPN1\r\nUNIT\r\n"
