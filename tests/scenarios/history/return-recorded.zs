# A return is recorded after the exchange file is written: the module, the
# label file by name and SHA-256, the codings and the changes as the changes
# list prints them.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
LC,01,1,Mirror fold
; end
END
start 0A1B PN12345 CU
click CB0
expect Edit2.text = "0B1B"
click SendAS
expect file.from-rpk.txt = "0B1B\r\nPN12345\r\nCU\r\n"
expect status.0 = "Coding returned"
expect exists Zelmor-history.sqlite
expect history.count = "1"
expect history = "PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)"
expect history.0.module = "PN12345 CU"
expect history.0.window = ""
expect history.0.label = "PN12345-CU-2Byte.xpl"
expect history.0.sha256 = "36ce1c17120752bd1e27ce3f4b5f34e1e8ab2d97802ad32a161a52208c0b88f9"
expect history.0.received = "0A1B"
expect history.0.returned = "0B1B"
expect history.0.changes = "byte 0 bit 0 \"Heater on\": off -> on\n"
expect history.0.time ^ "20"
expect history.0.time ~ "T"
expect history.notice = ""
# each return is a record of its own; the newest comes first
click CB0
click SendAS
expect history.count = "2"
expect history = "PN12345 CU: 0A1B -> 0A1B|PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)"
