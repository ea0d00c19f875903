# A short-coding list line without a blank keeps the weight of the line
# before, but names no weight of its own: the bit it would label shows its
# bare weight, as --explain and the overview show it.
file Labels/options.lbl <<END
+1 Cruise control
+1x
+16 Heated seats
END
start
type Edit2 "00017"
dialog Labels/options.lbl
click Label21
expect messages = ""
expect state.ShortLabelsLoaded = "true"
expect L_SCode1.text = "+1"
expect L_SCode2.text = "+16 Heated seats"
