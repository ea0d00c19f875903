# The History window holds a page of rows, newest first, with the count of
# all; more are read on demand; a change of scope lists from the start.
history add PN12345 CU 0A1B 0B01 "" 2026-01-10T10:00:00Z
history add PN12345 CU 0A1B 0B02 "" 2026-01-11T10:00:00Z
history add PN20000 SEAT 0531 0533 "" 2026-01-12T10:00:00Z
history add PN12345 CU 0A1B 0B03 "" 2026-01-13T10:00:00Z
history add PN12345 CU 0A1B 0B04 "" 2026-01-14T10:00:00Z
start 0A1B PN12345 CU
history page 2
expect history.total = "4"
expect history = "PN12345 CU: 0A1B -> 0B04|PN12345 CU: 0A1B -> 0B03"
history more
expect history = "PN12345 CU: 0A1B -> 0B04|PN12345 CU: 0A1B -> 0B03|PN12345 CU: 0A1B -> 0B02|PN12345 CU: 0A1B -> 0B01"
# nothing more to read: the rows stay
history more
expect history = "PN12345 CU: 0A1B -> 0B04|PN12345 CU: 0A1B -> 0B03|PN12345 CU: 0A1B -> 0B02|PN12345 CU: 0A1B -> 0B01"
# all modules: this module's first, then the others'
history all
expect history.total = "5"
expect history = "PN12345 CU: 0A1B -> 0B04|PN12345 CU: 0A1B -> 0B03"
history more
history more
expect history.4.module = "PN20000 SEAT"
