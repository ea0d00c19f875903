# Started without a coding there is nothing to restore: the typed coding stays.
start
type Edit2 "0A1B"
click Backtostandard1
expect Edit2.text = "0A1B"
