# A stored place that would put most of the window off the screen: the window
# (726 x 309 outside) moves the least way that shows all of it.
screen 1920 1080
file Zelmor.ini <<END
[Software]
Screen-x=1824
Screen-y=1026
END
start
expect window.left = "1194"
expect window.top = "771"
