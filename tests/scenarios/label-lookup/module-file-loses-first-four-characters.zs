# A module file with a backslash loses its first four characters, whatever they
# are: "abcde\Mod.xpl" becomes "E\MOD.XPL", not "Mod.xpl" without its folder.
file Labels/e/Mod.xpl <<E
; module file after the cut
LC,00,0,Cut after four characters
;
E
file Labels/Mod.xpl <<E
; the name without its folder
LC,00,0,Folder dropped
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 UNIT abcde\Mod.xpl
expect Label11.text = "Cut after four characters"
expect missing Labels/temp.xpl
