# A window 371 pixels high scales the status panel and, in host mode, Label24.
outer 371
start 0A1B PN12345 CU
expect state.ScaleFactor = "1.2006"
expect status.0.width = "744"
expect Label24.left = "20"
