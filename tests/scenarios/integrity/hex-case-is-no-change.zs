# Letter case is no change: a host coding in lower case stays as it came,
# the window does not call it changed and closing returns nothing.
start 0a1b PN1 UNIT
expect Edit2.text = "0a1b"
expect status.0 != "Coding changed from the one received"
click E_Byte1
key PageUp
close
expect missing from-rpk.txt
