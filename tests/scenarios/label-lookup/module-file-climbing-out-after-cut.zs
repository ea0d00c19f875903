# The climb may appear only once the first four characters are cut:
# "abcd..\Outside.xpl" becomes "..\OUTSIDE.XPL", which is passed over.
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
start 0A1B2C PN1 UNIT abcd..\Outside.xpl
expect Label11.text = "Temporary file"
