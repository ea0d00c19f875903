# Started without a coding there is nothing to compare with: nothing is marked.
start
focus Edit2
set Edit2 "0A1B"
click E_Byte0
click CB0
expect Edit2.text = "0B1B"
expect marks = ""
