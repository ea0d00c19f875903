# Without a byte-count name the plain name comes next, before the module file.
file Labels/PN1-UNIT.xpl <<E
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
start 0A1B2C PN1 UNIT Mod.xpl
expect Label11.text = "Plain name"
expect labels.0.text.0 = "0,Plain name"
expect missing Labels/temp.xpl
