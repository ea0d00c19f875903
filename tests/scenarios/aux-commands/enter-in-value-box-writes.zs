# Enter in the first value box writes the value like leaving the box does.
# The focus stays in the box, so the coding box keeps the byte boxes filled:
# the selected one must take the new digits too, or the refresh would write
# the old byte back.
file Labels/PN1-UNIT-6Byte.xpl <<END
; x
LC,03,0-1,1,Wiper delay step
LC,03,0-1,1,Wiper delay (same bits, second text)
LC,03,4-7,10,Chime volume (percent)
; end
END
start 0B250C520580 PN1 UNIT
click E_Byte3
expect Edit1.text = "2"
type Edit1 "3"
key Enter
expect messages = ""
expect Edit2.text = "0B250C530580"
expect E_Byte3.text = "53"
expect Edit1.text = "3"
expect focus = "Edit1"
