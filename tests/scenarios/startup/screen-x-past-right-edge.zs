# 1900 + 1920/20 > 1920: off the right edge, the left becomes 960. The same
# check for y: 1050 + 54 > 1080 gives 540.
screen 1920 1080
file Zelmor.ini <<END
[Software]
Screen-x=1900
Screen-y=1050
END
start
expect window.left = "960"
expect window.top = "540"
