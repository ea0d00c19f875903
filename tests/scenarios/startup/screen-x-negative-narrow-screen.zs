# Screen-x -5 lies just off the screen: the window moves to its left edge. A
# Screen-y in "$" hexadecimal reads as a number.
screen 1365 768
file Zelmor.ini <<END
[Software]
Screen-x=-5
Screen-y=$64
END
start
expect window.left = "0"
expect window.top = "100"
