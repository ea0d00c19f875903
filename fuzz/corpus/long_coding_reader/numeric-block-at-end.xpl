; header
LC,03,0-1,1,Step
LC,03,2-3,2,Two
LC,03,4-7,10,Volume