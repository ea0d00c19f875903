; header
LC,03,0-1,Step
LC,03,2-3,,Empty number
; end
