# A module file without a backslash is looked for directly in Labels, in upper
# case, before temp.xpl; the file on disk may have any letter case.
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
expect Label11.text = "Module file"
expect missing Labels/temp.xpl
