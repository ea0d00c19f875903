# A settings file that cannot be read (a folder in its place) gives the
# defaults without a message; opening a label file by hand starts in the
# Labels folder; the close does not report that it cannot write the settings,
# and what stands at the path is untouched.
file Zelmor.ini/kept.txt <<END
kept
END
file Labels/seat.xpl <<END
LC,00,0,Seat heating
;
END
start
expect messages = ""
expect window.left = "200"
expect window.top = "320"
type Edit2 "0A1B"
dialog Labels/seat.xpl
click Button2
expect dialog.initialdir ~ "Labels"
expect messages = ""
expect labels.0.text.0 = "0,Seat heating"
close
expect messages = ""
expect file.Zelmor.ini/kept.txt = "kept\r\n"
