# Values that do not read as integers give the defaults 200 and 320 (a bare x
# is no hexadecimal prefix in the settings file); a key is
# found whatever its letter case.
screen 1280 1024
file Zelmor.ini <<END
[software]
screen-x=abc
Screen-y=x40
zelmor-intro=no
END
start
expect window.left = "200"
expect window.top = "320"
expect state.ShowIntro = "false"
