# Y opens the second window below the first; 1050 lies too low on a 1080
# screen (the first window goes to 771), so there is no room below it and the
# second window opens above it instead: 771 - 309 - 8.
file Zelmor.ini <<END
[Software]
Screen-x=300
Screen-y=1050
END
start Y0A1B PN12345 CU
expect state.WindowTag = "Y"
expect state.HostCoding = "0A1B"
expect window.left = "300"
expect window.top = "454"
expect window.caption = "Ver.1.0.6.24 - Zelmor no.2"
