# 1824 + 96 is exactly 1920, not beyond it: kept. The same for y: 1026 + 54.
screen 1920 1080
file Zelmor.ini <<END
[Software]
Screen-x=1824
Screen-y=1026
END
start
expect window.left = "1824"
expect window.top = "1026"
