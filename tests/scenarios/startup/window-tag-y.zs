# Y opens the second window 312 pixels below the stored place as checked: 1050
# lies too low on a 1080 screen and becomes 540, so the top is 852.
file Zelmor.ini <<END
[Software]
Screen-x=300
Screen-y=1050
END
start Y0A1B PN12345 CU
expect state.WindowTag = "Y"
expect state.HostCoding = "0A1B"
expect window.left = "300"
expect window.top = "852"
expect window.caption = "Ver.1.0.6.24 - Zelmor no.2"
