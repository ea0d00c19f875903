; header
LC,00,0,Heater
LC,00,1,Fan
LC,01,0-3,25,Delay
LC,01,4-7,3,Steps
; end
