# Enter with an empty selected box leaves the binary view's text as it is and
# still runs its Enter handling, which here refuses three digits.
start 0A5A PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
click E_Byte1
type E_Byte1 ""
focus Edit2
set Edit3 "111"
key Enter
expect messages != ""
expect Edit3.text = "01011010"
expect Edit2.text = "0A5A"
