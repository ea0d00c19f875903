# A label file opened by hand fills the bit labels of the selected byte; the
# name's extension counts in any case, and the caption shows the file's whole
# name (not its folder) with the byte count.
file Labels/by-hand-labels-for-a-three-byte-module.lbl <<END
LC,00,1,Pump on
LC,02,0,Heater on
; end of the long-coding section
END
start 0A1B2C
click E_Byte2
dialog Labels/by-hand-labels-for-a-three-byte-module.lbl
click Button2
expect messages = ""
expect Label11.text = "Heater on"
expect labels.0.text.1 = "1,Pump on"
expect state.LabelFileFound = "true"
expect state.ShortLabelsLoaded = "false"
expect window.caption = "Ver.1.0.6.24 - by-hand-labels-for-a-three-byte-module.lbl | 3 bytes"
expect state.LastDir ~ "/Labels/"
