# An empty module file names the OEM folder and the Labels folder themselves;
# neither opens, so the lookup goes on to temp.xpl.
file Zelmor.ini <<E
[Software]
OEM-dir=OEM
E
file Labels/OEM/Other.xpl <<E
; another module in the OEM folder
LC,00,0,Other module
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 UNIT ""
expect Label11.text = "Temporary file"
expect messages = ""
expect missing Labels/temp.xpl
