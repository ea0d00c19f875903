# FFFFFFFF is far more than a short coding holds: the conversion is refused
# with a message, and the coding goes back to the host unchanged, so nothing.
start FFFFFFFFd PN1 UNIT
expect messages ^ "FFFFFFFFd does not fit a short coding (0 to 16777215); the coding box was not converted."
expect Edit2.text = "FFFFFFFFd"
close
expect missing from-rpk.txt
