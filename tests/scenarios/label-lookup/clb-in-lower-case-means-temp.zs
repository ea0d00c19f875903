# A module file holding "clb" in any letter case stands for temp.xpl, even
# when a file of its own name lies in Labels.
file Labels/mod-clb.xpl <<E
; module file
LC,00,0,Module file
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 UNIT mod-clb.xpl
expect Label11.text = "Temporary file"
expect missing Labels/temp.xpl
expect exists Labels/mod-clb.xpl
