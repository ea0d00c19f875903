# A value written from a value box, by Enter or by leaving it, is one step.
# Undone while the box keeps the focus, the box shows the old value and
# leaving it then writes nothing.
file Labels/PN1-UNIT-6Byte.xpl <<END
; x
LC,03,0-1,1,Wiper delay step
LC,03,0-1,1,Wiper delay (same bits, second text)
LC,03,4-7,10,Chime volume (percent)
; end
END
start 0B250C520580 PN1 UNIT
click E_Byte3
type Edit1 "3"
key Enter
expect Edit2.text = "0B250C530580"
key 90 ctrl
expect Edit2.text = "0B250C520580"
expect Edit1.text = "2"
expect E_Byte3.text = "52"
expect focus = "Edit1"
focus Edit2
expect Edit2.text = "0B250C520580"
type Edit1 "1"
focus E_Byte3
expect Edit2.text = "0B250C510580"
key 90 ctrl
expect Edit2.text = "0B250C520580"
key 89 ctrl
expect Edit2.text = "0B250C510580"
expect Edit1.text = "1"
expect messages = ""
