; Sample label file: a made-up seat module, found by its plain name for any coding length
LC,00,0,Seat heating
LC,00,1,Seat ventilation
LC,00,2,Memory positions
LC,00,4~5,00,Lumbar support none
LC,00,4~5,10,Lumbar support two-way
LC,00,4~5,20,Lumbar support four-way
LC,01,X,Reserved byte: leave at 00
; end
