; header
LC,01,0~1,00,A
; between
LC,01,0~1,01,B
;
not a label line
LC,01,2~3,00,C
LC,01,X,note
; end
