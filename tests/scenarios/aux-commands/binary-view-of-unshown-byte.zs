# Byte 2 of 0A1G cannot be shown, so the binary view keeps byte 1's digits.
# Passing through the view changes nothing and says nothing; digits typed
# there are refused with the reason and put back, and the coding stays.
start 0A1G
click E_Byte1
expect messages ~ "1G"
focus Edit3
expect messages ~ "1G is not a hexadecimal byte"
focus Edit2
expect messages = ""
type Edit3 "11110000"
focus Edit2
expect messages = "The selected byte could not be shown; correct its digits in the coding first."
expect Edit3.text = "00001010"
expect Edit2.text = "0A1G"
