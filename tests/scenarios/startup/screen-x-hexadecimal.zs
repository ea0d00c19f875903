# Settings integers read in hexadecimal after 0x and 0X.
screen 1280 1024
file Zelmor.ini <<END
[Software]
Screen-x=0x64
Screen-y=0X20
END
start
expect window.left = "100"
expect window.top = "32"
