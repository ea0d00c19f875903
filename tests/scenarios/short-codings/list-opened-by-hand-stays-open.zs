# The short-coding list opened by hand stays open while the coding is short:
# through a newly typed short coding (whose even-length prefixes read as byte
# pairs) and a digit-box edit of a coding with a "+" in front.
file Labels/options.lbl <<END
; sample list
+1 Cruise control
+16 Heated seats
END
start
type Edit2 "00017"
dialog Labels/options.lbl
click Label21
expect state.ShortLabelsLoaded = "true"
expect L_SCode1.text = "+1 Cruise control"
type Edit2 "00016"
expect state.ShortLabelsLoaded = "true"
expect L_SCode1.text = "+16 Heated seats"
type Edit2 "+00017"
type E_Byte23 "0"
key Tab
expect Edit2.text = "+00016"
expect state.ShortLabelsLoaded = "true"
expect L_SCode1.text = "+16 Heated seats"
