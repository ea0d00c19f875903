; header
SC,00,short section
+1 Option
LC,00,0,Heater
LC,00,1,Fan
; end
