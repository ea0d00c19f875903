# The history lists this module's returns, newest first; "all" puts the
# others behind them; the filters keep rows by identification, local date
# and the text of a change.
history add PN12345 CU 0A1B 0B1B "byte 0 bit 0 \"Heater on\": off -> on" 2026-01-10T10:00:00Z
history add PN20000 SEAT 0531 0533 "byte 1 bit 1 \"Lumbar\": off -> on" 2026-02-10T10:00:00Z
history add PN12345 CU 0B1B 0B1F "byte 1 bit 2 \"Wipers\": off -> on" 2026-03-10T10:00:00Z
history add PN30000 DOOR 00 01 "" 2026-03-11T10:00:00Z
start 0A1B PN12345 CU
expect history.count = "4"
expect history = "PN12345 CU: 0B1B -> 0B1F (byte 1 bit 2 \"Wipers\": off -> on)|PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)"
history all
expect history = "PN12345 CU: 0B1B -> 0B1F (byte 1 bit 2 \"Wipers\": off -> on)|PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)|PN30000 DOOR: 00 -> 01|PN20000 SEAT: 0531 -> 0533 (byte 1 bit 1 \"Lumbar\": off -> on)"
history filter id "seat"
expect history = "PN20000 SEAT: 0531 -> 0533 (byte 1 bit 1 \"Lumbar\": off -> on)"
history filter id "pn"
history filter change "ON"
expect history.2.module = "PN20000 SEAT"
expect history = "PN12345 CU: 0B1B -> 0B1F (byte 1 bit 2 \"Wipers\": off -> on)|PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)|PN20000 SEAT: 0531 -> 0533 (byte 1 bit 1 \"Lumbar\": off -> on)"
history filter change "heater"
expect history = "PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)"
history filter change ""
# the date is the local one: the middle of a month is that month everywhere
history filter date "2026-02"
expect history = "PN20000 SEAT: 0531 -> 0533 (byte 1 bit 1 \"Lumbar\": off -> on)"
history filter date "2026-03"
history module
expect history = "PN12345 CU: 0B1B -> 0B1F (byte 1 bit 2 \"Wipers\": off -> on)"
# a filter is a text, never a query
history filter date ""
history filter change "' OR 1=1 --"
expect history = ""
