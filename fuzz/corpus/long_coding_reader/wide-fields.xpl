; header
LC,04,0~15,0000,Sixteen bits
LC,04,0~15,0580,Set A
LC,08,0~23,000000,Three bytes
LC,12,0~31,00000000,Four bytes
LC,16,4~11,00,Across bytes
; end
