# After a label file is opened by hand, the first click on a bit box changes
# exactly that bit (0A: bits 1 and 3 set and labelled, their boxes already on).
file Labels/by-hand.xpl <<END
; labels opened by hand
LC,00,1,Second bit
LC,00,3,Fourth bit
; end of section
END
start
type Edit2 "0A1B"
click E_Byte0
dialog Labels/by-hand.xpl
click Button2
expect Label12.text = "Second bit"
click CB0
expect Edit2.text = "0B1B"
expect CB0.checked = "true"
click CB3
expect Edit2.text = "031B"
