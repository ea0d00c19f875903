# With an OEM folder set, the full, short and plain names lying directly in
# Labels are not found; only temp.xpl in Labels is.
file Zelmor.ini <<E
[Software]
OEM-dir=OEM
E
file Labels/OEM/Other.xpl <<E
; another module in the OEM folder
LC,00,0,Other module
;
E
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
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 CONTROLLER-UNIT
expect Label11.text = "Temporary file"
expect missing Labels/temp.xpl
