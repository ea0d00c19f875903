# A short module the host started takes a newly typed short coding as one:
# the texts typed on the way (byte-pair lengths too) stay short codings, and
# the coding goes back to the host.
start 04115 PN12345 CONTROLLER-UNIT-A
expect messages ~ "No label file"
type Edit2 "00017"
expect state.ShortCodingMode = "true"
expect state.CodingText = "00017"
expect E_Byte23.text = "1"
expect E_Byte19.text = "1"
click Return1
expect messages = ""
expect file.from-rpk.txt = "00017\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
