# An absolute module file is passed over like a missing file; it is not read
# as a name inside Labels.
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
start 0A1B2C PN1 UNIT /Mod.xpl
expect Label11.text = "Temporary file"
