# With an OEM folder set, the full name is looked for there, not in Labels.
file Zelmor.ini <<E
[Software]
OEM-dir=OEM
E
file Labels/OEM/PN1-UNIT-3Byte.xpl <<E
; OEM full name
LC,00,0,OEM full name
;
E
file Labels/PN1-UNIT-3Byte.xpl <<E
; full name directly in Labels
LC,00,0,Labels full name
;
E
start 0A1B2C PN1 UNIT
expect Label11.text = "OEM full name"
