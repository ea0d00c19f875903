# A byte with a value field on bits 0-1 and options only for its second field:
# showing a set bit runs a refresh inside the refresh, and the second list
# still holds each option once, with the current one selected.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0-1,1,Steps
LC,00,2~3,00,Off
LC,00,2~3,04,On
LC,00,0,Low bit
; end of section
END
start 05 PN1 MOD
click E_Byte0
expect ComboBox2.items = "00 Off|04 On"
expect ComboBox2.index = "1"
expect ComboBox1.items = ""
