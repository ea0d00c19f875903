# A checklist tick and the coding typed after it are two undo steps, with
# the focus left in the coding box all along.
start
type Edit2 "00017"
overview search "+1"
overview tick 0 off
expect Edit2.text = "00016"
type Edit2 "00019"
expect focus = "Edit2"
key 90 ctrl
expect Edit2.text = "00016"
key 90 ctrl
expect Edit2.text = "00017"
