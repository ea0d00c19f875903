# Each paste into the coding box is a step of its own: a coding pasted in
# between can be got back.
start 0A1B PN1 UNIT
expect messages ~ "No label file"
paste Edit2 "FFEE"
paste Edit2 "1234"
paste Edit2 "5678"
key 90 ctrl
expect Edit2.text = "1234"
key 90 ctrl
expect Edit2.text = "FFEE"
key 90 ctrl
expect Edit2.text = "0A1B"
