# With an OEM folder set, a module file without a backslash is looked for in
# the OEM folder first, then directly in Labels.
file Zelmor.ini <<E
[Software]
OEM-dir=OEM
E
file Labels/OEM/Mod.xpl <<E
; module file in the OEM folder
LC,00,0,OEM module file
;
E
file Labels/Mod.xpl <<E
; module file directly in Labels
LC,00,0,Labels module file
;
E
start 0A1B2C PN1 UNIT Mod.xpl
expect Label11.text = "OEM module file"
