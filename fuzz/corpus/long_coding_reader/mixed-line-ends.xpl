; header
LC,00,0,ALC,00,1,B
LC,00,2,C
LC,00,3,after empty
