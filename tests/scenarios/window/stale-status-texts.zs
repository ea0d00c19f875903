# A complaint about a coding goes when a valid coding follows; panel 1 counts
# the coding now shown ("1 byte", and no byte count for a short coding).
start
paste Edit2 "04A15+"
expect status.0 = "A short coding holds decimal digits only (no A-F)"
paste Edit2 "0A1B2C"
expect status.0 != "A short coding holds decimal digits only (no A-F)"
expect status.1 = "3 bytes"
paste Edit2 "0A"
expect status.1 = "1 byte"
paste Edit2 "04A15+"
paste Edit2 "04115+"
expect status.0 != "A short coding holds decimal digits only (no A-F)"
expect status.1 = "24 option bits"
paste Edit2 "999999999"
expect status.0 = "A short coding lies between 0 and 16777215"
paste Edit2 "0A1B"
expect status.0 = ""
expect status.1 = "2 bytes"
