# A label file opened by hand: the return records the SHA-256 of the bytes
# read then, not of the file as it is at the return.
file Labels/by-hand.xpl <<END
; module labels
LC,00,0,Heater on
LC,01,1,Mirror fold
; end
END
start
paste Edit2 "0A1B"
dialog Labels/by-hand.xpl
click Button2
file Labels/by-hand.xpl <<END
; rewritten
END
click CB0
click SendAS
expect history.count = "1"
expect history.0.label = "by-hand.xpl"
expect history.0.sha256 = "36ce1c17120752bd1e27ce3f4b5f34e1e8ab2d97802ad32a161a52208c0b88f9"
