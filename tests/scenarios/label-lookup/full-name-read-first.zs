# Every candidate is there: the full name with the byte count wins, the other
# files stay, and the host's temp.xpl is deleted all the same.
file Labels/PN1-CONTROLLER-UNIT-3Byte.xpl <<E
; full name
LC,00,0,Full name
;
E
file Labels/PN1-CONTROLLER--3Byte.xpl <<E
; short name
LC,00,0,Short name
;
E
file Labels/PN1-CONTROLLER-UNIT.xpl <<E
; plain name
LC,00,0,Plain name
;
E
file Labels/Mod.xpl <<E
; module file
LC,00,0,Module file
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 CONTROLLER-UNIT abc\Mod.xpl
expect Label11.text = "Full name"
expect labels.0.text.0 = "0,Full name"
expect state.LabelFileFound = "true"
expect window.caption = "Ver.1.0.6.24 - PN1 CONTROLLER-UNIT | 3 bytes"
expect status.1 = "3 bytes"
# the coding is the host's own, so panel 0 keeps start-up's text
expect status.0 = "Started by the host with module identification"
expect messages = ""
expect missing Labels/temp.xpl
expect exists Labels/PN1-CONTROLLER--3Byte.xpl
expect exists Labels/PN1-CONTROLLER-UNIT.xpl
expect exists Labels/Mod.xpl
