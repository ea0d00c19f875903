# A label file cut off in the middle of its last line (no line end): the
# start-up reader does not take a last line, so the cut line is dropped and
# every line before it is kept; nothing is reported.
file Labels/PN1-UNIT-2Byte.xpl <<END noeol
; cut off
LC,00,0,Heater
LC,00,1,Fan
LC,00,2,Ligh
END
start 0A1B PN1 UNIT
expect messages = ""
expect Label11.text = "Heater"
expect Label12.text = "Fan"
expect labels.0.text.2 = ""
expect Edit2.text = "0A1B"
