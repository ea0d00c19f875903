; header
lc,00,0,lower case
LC,00,x,lower x
LC,00,9,nine
LC,00,,empty
LC,00
LC,
L
; end
