# The user may close without returning an invalid coding: nothing is written.
start 0A1B PN1 UNIT
paste Edit2 "0A1B2"
answer close
close
expect window.closed = "true"
expect messages ~ "an odd number"
expect missing from-rpk.txt
expect exists Zelmor.ini
