# A click on a byte box only selects it: the bit boxes, still showing the
# byte selected before (and entered, so clicks count), are set by the refresh
# and none of them writes its bit into the newly selected byte.
file Labels/by-hand.xpl <<END
; labels opened by hand
LC,00,0,Seat heating
LC,00,4~5,00,Lumbar none
LC,00,4~5,10,Lumbar two-way
; end of section
END
start
type Edit2 "0A1B2C3D4E5F"
click E_Byte3
focus CB7
dialog Labels/by-hand.xpl
click Button2
click E_Byte0
expect Edit2.text = "0A1B2C3D4E5F"
click E_Byte1
click E_Byte4
expect Edit2.text = "0A1B2C3D4E5F"
expect messages = ""
