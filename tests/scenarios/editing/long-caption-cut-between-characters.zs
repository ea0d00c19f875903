# A path longer than 45 characters is shown from its 36th character on; a
# name in UTF-8 is counted and cut by characters, never inside one.
file Labels/abéééééééééééééééééé.xpl <<END
; hdr
LC,00,0,Bit zero
; end
END
start
paste Edit2 "0A"
dialog Labels/abéééééééééééééééééé.xpl
click Button2
expect messages = ""
expect window.caption !~ "....\xA9"
expect window.caption ~ "é.xpl | 1 bytes"
