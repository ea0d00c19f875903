# The host's coding "255h" is shown as FF: the names count the host's 4
# characters as 2 bytes, the caption and panel 1 count the shown coding, and
# panel 0 reports a coding that differs from the one received.
file Labels/PN1-UNIT-2Byte.xpl <<E
; full name
LC,00,0,Full name
;
E
start 255h PN1 UNIT
expect Edit2.text = "FF"
expect Label11.text = "Full name"
expect window.caption = "Ver.1.0.6.24 - PN1 UNIT | 1 byte"
expect status.1 = "1 byte"
expect status.0 = "Coding changed from the one received"
