# A label file opened by hand changes no coding and is no step: undo goes
# back over it to the change before.
file Labels/by-hand.lbl <<END
LC,00,1,Pump on
LC,01,0,Heater on
; end of the long-coding section
END
start
type Edit2 "0A1B"
click E_Byte1
click CB0
expect Edit2.text = "0A1A"
dialog Labels/by-hand.lbl
click Button2
expect Label11.text = "Heater on"
expect Edit2.text = "0A1A"
key 90 ctrl
expect Edit2.text = "0A1B"
expect Label11.text = "Heater on"
expect CB0.checked = "true"
expect messages = ""
