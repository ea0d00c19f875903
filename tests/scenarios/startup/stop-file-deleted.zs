# A stop file left over from an earlier run is gone after start-up; the settings
# file is only read.
file stop-rpk.txt <<END
stop
END
file Zelmor.ini <<END
[Software]
Screen-x=250
END
start 0A1B PN12345 CU
expect missing stop-rpk.txt
expect file.Zelmor.ini = "[Software]\r\nScreen-x=250\r\n"
expect window.left = "250"
