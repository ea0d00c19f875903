# A byte note replaces bit 0's label in the override red and hides the binary
# view, even though bit 0 has a label of its own.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0,Fan
LC,00,X,Service byte
LC,01,0,Fan
; end of section
END
start 0101 PN1 MOD
expect Label11.text = "Service byte"
expect Label11.color = "#E31A0F"
expect Edit3.visible = "false"
expect state.Bit0TextShown = "true"
# the next byte has no note: the view comes back
click E_Byte1
expect Label11.text = "Fan"
expect Label11.color = "#0000FF"
expect Edit3.visible = "true"
expect Edit3.text = "00000001"
