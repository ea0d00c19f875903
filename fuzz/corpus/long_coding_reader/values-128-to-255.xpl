; header
LC,02,0-7,128,Big factor
LC,02,0-7,255,Minus one
LC,03,0~7,200,Option
LC,04,128~255,01,Wide bits
LC,05,0-7,65535,Wraps
LC,06,0-7,-1,Negative
; end
