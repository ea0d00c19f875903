# The close compares Edit2 with the coding exactly as the host passed it: a
# shorthand that start-up converted (255h became FF) counts as a change.
start 255h
expect Edit2.text = "FF"
expect state.InitialCoding = "255h"
close
expect file.from-rpk.txt = "FF\r\n\r\n\r\n"
