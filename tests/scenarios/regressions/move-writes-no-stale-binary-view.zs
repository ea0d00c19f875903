# Found by the editor fuzzer: 0@A1B is no coding the views can show, so the
# binary view keeps the bits of byte 1 as it was (A1). A typed byte F goes in
# (0@0FB); moving into the binary view and out again wrote the stale bits
# back. Leaving the view applies only digits typed into it.
start
type Edit2 "0@A1B"
type E_Byte1 "F"
key Down
expect Edit2.text = "0@0FB"
expect focus = "Edit3"
expect Edit3.text = "10100001"
key Up
expect Edit2.text = "0@0FB"
