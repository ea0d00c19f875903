# A host hides the open button, but the short-coding caption still opens a list.
file Labels/options.lbl <<END
; sample list
+1 Option one
+4 Option three
END
start 04512 PN1 UNIT
# start-up leaves the mode long; typing the host's short coding again takes it up
type Edit2 "04512"
expect Button2.visible = "false"
expect state.ShortCodingMode = "true"
dialog Labels/options.lbl
click Label21
expect short.1 = "+1 Option one"
expect state.ShortLabelsLoaded = "true"
