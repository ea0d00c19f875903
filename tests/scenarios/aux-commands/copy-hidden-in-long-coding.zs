# The copy command belongs to short coding: in long coding it is not offered.
start 0A1B PN1 UNIT
expect Copy1.visible = "false"
