# Exit from the menu with the coding as the host passed it: the window closes
# and no exchange file is written.
start 0A1B PN1 UNIT
click Exit1
expect window.closed = "true"
expect missing from-rpk.txt
