; header
LC,07,0~7,00,Option 0
LC,07,0~7,01,Option 1
LC,07,0~7,02,Option 2
LC,07,0~7,03,Option 3
LC,07,0~7,04,Option 4
LC,07,0~7,05,Option 5
LC,07,0~7,06,Option 6
LC,07,0~7,07,Option 7
LC,07,0~7,08,Option 8
LC,07,0~7,09,Option 9
LC,07,0~7,0A,Option 10
LC,07,0~7,0B,Option 11
LC,07,0~7,0C,Option 12
LC,07,0~7,0D,Option 13
LC,07,0~7,0E,Option 14
LC,07,0~7,0F,Option 15
LC,07,0~7,10,Option 16
LC,07,0~7,11,Option 17
LC,07,0~7,12,Option 18
LC,07,0~7,13,Option 19
LC,07,0~7,14,Option 20
LC,07,0~7,15,Option 21
LC,07,X,Byte note after 22 entries
LC,07,0~7,16,Option 22 takes slot 30
; end
