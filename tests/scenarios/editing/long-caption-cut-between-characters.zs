# A label file opened by hand from a long path: the caption shows the file's
# name whole, a name in UTF-8 included, never cut inside a character.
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
expect window.caption = "Ver.1.0.6.24 - abéééééééééééééééééé.xpl | 1 byte"
