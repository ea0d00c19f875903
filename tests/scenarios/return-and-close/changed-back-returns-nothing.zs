# An edit that ends on the host's coding returns nothing at close.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
type Edit2 "0A1C"
type Edit2 "0A1B"
close
expect missing from-rpk.txt
expect exists Zelmor.ini
