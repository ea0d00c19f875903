# Nothing else matches: the host's temp.xpl is read, then deleted.
file Labels/Other.xpl <<E
; another module
LC,00,0,Other module
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 UNIT Missing.xpl
expect Label11.text = "Temporary file"
expect labels.0.text.0 = "0,Temporary file"
expect missing Labels/temp.xpl
expect exists Labels/Other.xpl
