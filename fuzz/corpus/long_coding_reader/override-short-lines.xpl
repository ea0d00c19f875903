LC,05,3=1,Locked
x

LC,05,4=1,Next
; end
