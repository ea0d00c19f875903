# Without a host File > Open labels... is the open button's command; in a
# short coding it opens a short-coding list, as the button and the caption do.
file Labels/options.lbl <<END
; sample list
+1 Option one
+4 Option three
END
start
expect OpenLabels1.text = "&Open labels..."
type Edit2 "5+"
dialog Labels/options.lbl
click OpenLabels1
expect short.1 = "+1 Option one"
expect state.ShortLabelsLoaded = "true"
