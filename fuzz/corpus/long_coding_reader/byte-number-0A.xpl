; header
LC,00,0,Kept
LC,0A,0,Letter in byte number
LC,01,0,Never read
; end
