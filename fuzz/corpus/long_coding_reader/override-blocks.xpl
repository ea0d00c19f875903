; header
LC,05,3=1,Locked[[factory]]
LC,05,4=0,Other
LC,06,0=1,Next byte
LC,06,1=x,no comma here
LC,07,X=1,odd
;
LC,08,2=LC,09,3=1,nested
; end
