# 1900 lies off the right edge: the window's right side goes to the screen's
# (1920 - 726); 1050 lies too low: its bottom goes to the screen's (1080 - 309).
screen 1920 1080
file Zelmor.ini <<END
[Software]
Screen-x=1900
Screen-y=1050
END
start
expect window.left = "1194"
expect window.top = "771"
