# A stop file left over from an earlier run is deleted at start-up, so the
# ticks that follow do not close the window.
file stop-rpk.txt <<END
stop
END
start 0A1B PN1 UNIT
timer 3
expect missing stop-rpk.txt
expect window.closed = "false"
