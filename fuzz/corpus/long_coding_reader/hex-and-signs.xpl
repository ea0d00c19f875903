; header
LC,01,$1~0x7,01,Hex bits
LC,02, 0-+3,$FF,Blank and sign
LC,03,0-7,0x80000000,Too big
; end
