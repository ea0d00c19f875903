# A third argument of 15 characters: the short name keeps its first 11
# ("CONTROLLER-") and is tried before the plain name and the module file.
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
start 0A1B2C PN1 CONTROLLER-UNIT Mod.xpl
expect Label11.text = "Short name"
# the caption names the whole third argument
expect window.caption = "Ver.1.0.6.24 - PN1 CONTROLLER-UNIT | 3 bytes"
expect missing Labels/temp.xpl
