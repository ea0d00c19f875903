# The SHA-256 recorded with a return is of the bytes the labels were read
# from: a label file rewritten after start-up does not change it.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
LC,01,1,Mirror fold
; end
END
start 0A1B PN12345 CU
file Labels/PN12345-CU-2Byte.xpl <<END
; rewritten since
LC,00,0,Something else
END
click CB0
click SendAS
expect history.count = "1"
expect history.0.label = "PN12345-CU-2Byte.xpl"
expect history.0.sha256 = "36ce1c17120752bd1e27ce3f4b5f34e1e8ab2d97802ad32a161a52208c0b88f9"
