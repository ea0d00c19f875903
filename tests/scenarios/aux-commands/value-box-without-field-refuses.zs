# Cancelling the file dialog empties the label tables but leaves the first
# numeric view on screen. A value typed there has no field behind it: it is
# refused with the reason and the shown value comes back.
file Labels/A.xpl <<END
; A
LC,00,0-7,5,Speed
; end
END
start
paste Edit2 "0C1B01"
dialog Labels/A.xpl
click Button2
expect Edit1.text = "12"
dialog cancel
click Button2
expect labels.0.entry.8.Value = "-1"
type Edit1 "13"
key Tab
expect messages = "This value box has no field of the label file behind it; the value was not written."
expect Edit1.text = "12"
expect Edit2.text = "0C1B01"
