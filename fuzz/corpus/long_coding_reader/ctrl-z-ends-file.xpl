; header
LC,00,0,Before
LC,00,1,Also before
LC,00,2,After Ctrl-Z
; end
