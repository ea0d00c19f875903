; header
LC,41,0,Byte 41
LC,41,0~1,00,Field of 41
LC,99,3=1,Override of 99
LC,40,7,Last byte
LC,-1,0,Negative byte
; end
