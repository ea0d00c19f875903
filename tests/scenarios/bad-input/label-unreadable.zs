# A label file that cannot be read (here a folder with the file's name) is
# passed over at start-up like a missing one: the next name is used.
file Labels/PN1-UNIT-2Byte.xpl/inside.txt <<END
not a label file
END
file Labels/PN1-UNIT.xpl <<END
; plain name
LC,00,0,From the plain name
;
END
start 0A1B PN1 UNIT
expect messages = ""
expect Label11.text = "From the plain name"
