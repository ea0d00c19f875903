# A module file that climbs out of Labels with ".." is passed over like a
# missing file, though the file it names exists.
file Outside.xpl <<E
; beside the Labels folder
LC,00,0,Outside Labels
;
E
file Labels/temp.xpl <<E
; host's temporary file
LC,00,0,Temporary file
;
E
start 0A1B2C PN1 UNIT ../Outside.xpl
expect Label11.text = "Temporary file"
expect exists Outside.xpl
