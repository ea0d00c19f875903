# Label folders come from file systems that ignore letter case: the folder and
# file on disk match the host's names in any case.
file labels/oem/pn1-unit-3BYTE.XPL <<E
; full name in other letter case
LC,00,0,Full name
;
E
file Zelmor.ini <<E
[Software]
OEM-dir=OEM
E
start 0A1B2C PN1 UNIT
expect Label11.text = "Full name"
expect window.caption = "Ver.1.0.6.24 - PN1 UNIT | 3 bytes"
