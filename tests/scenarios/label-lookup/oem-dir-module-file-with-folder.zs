# With an OEM folder set, a module file with a backslash loses its first four
# characters too: "abc\Mod.xpl" is MOD.XPL in the OEM folder (missing here),
# then MOD.XPL directly in Labels, never ABC\MOD.XPL.
file Zelmor.ini <<E
[Software]
OEM-dir=OEM
E
file Labels/OEM/abc/Mod.xpl <<E
; the module file with its folder kept
LC,00,0,Folder kept
;
E
file Labels/Mod.xpl <<E
; module file directly in Labels
LC,00,0,Labels module file
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 UNIT abc\Mod.xpl
expect Label11.text = "Labels module file"
expect missing Labels/temp.xpl
