# The caption names the module by both parts of its identification and counts
# the bytes of the coding shown, also after the coding grows.
file Labels/PN1-UNIT-3Byte.xpl <<E
LC,00,0,Heater on
;
E
start 0A1B2C PN1 UNIT
expect window.caption = "Ver.1.0.6.24 - PN1 UNIT | 3 bytes"
paste Edit2 "0A1B2C3D"
expect window.caption = "Ver.1.0.6.24 - PN1 UNIT | 4 bytes"
expect status.1 = "4 bytes"
paste Edit2 "0A"
expect window.caption = "Ver.1.0.6.24 - PN1 UNIT | 1 byte"
