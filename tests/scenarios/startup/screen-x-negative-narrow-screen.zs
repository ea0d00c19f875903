# Screen-x -5 lies off the screen: the window goes to W - (W div 2), here
# 1365 - 682. A Screen-y in "$" hexadecimal reads as a number.
screen 1365 768
file Zelmor.ini <<END
[Software]
Screen-x=-5
Screen-y=$64
END
start
expect window.left = "683"
expect window.top = "100"
