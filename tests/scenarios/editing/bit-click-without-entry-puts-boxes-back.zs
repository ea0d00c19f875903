# A bit click that arrives without bit entry writes the byte box back as it is,
# and the refresh that follows sets the bit boxes back to the byte's bits.
# Here the click on CB5 first leaves the retyped byte box; applying it sets CB0
# back, whose click returns the focus to the byte box, so CB5 is never entered
# and the leaving clears bit entry before CB5 changes.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect messages ~ ""
click E_Byte2
click CB0
expect Edit2.text = "0A1B2D"
type E_Byte2 "2C"
click CB5
expect state.BitEntryMode = "false"
expect focus = "E_Byte2"
expect Edit2.text = "0A1B2C"
expect CB5.checked = "true"
expect CB0.checked = "false"
expect Edit3.text = "00101100"
expect messages = ""
