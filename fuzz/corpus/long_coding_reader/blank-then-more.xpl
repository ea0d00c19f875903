; header
LC,00,0,Stored

LC,00,1,After the empty line
