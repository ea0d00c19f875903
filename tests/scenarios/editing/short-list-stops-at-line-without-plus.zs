# In a short coding Button2 reads a short-coding list, whatever the file's
# extension. A list read to its end is used; one that stops at a line without
# "+" reports it after the header remark, keeps the lines read before it, and
# leaves the loaded-flag as an earlier list set it. Either way the long-coding
# labels are gone.
file Lists/complete.txt <<END
; heater options
+1 Heater on
+4 Mirror fold
END
file Lists/broken.lst <<END
; second list
+1 Seat heater
ABC
+4 never read
END
file Labels/module.xpl <<END
LC,00,0,Heater on
; end of the long-coding section
END
start
paste Edit2 "0A1B2C"
dialog Labels/module.xpl
click Button2
expect labels.0.text.0 = "0,Heater on"
paste Edit2 "5+"
dialog Lists/complete.txt
click Button2
expect messages = ""
expect window.caption = "Ver.1.0.6.24 - complete.txt"
expect status.0 = " heater options"
expect state.ShortLabelsLoaded = "true"
expect labels.0.text.0 = ""
expect short.3 = "+4 Mirror fold"
expect L_SCode1.text ~ "Heater on"
expect L_SCode2.text = "+4 Mirror fold"
dialog Lists/broken.lst
click Button2
expect messages = ""
expect status.0 = "Short-coding list stopped at a line without '+'.  second list"
expect short.1 = "+1 Seat heater"
expect short.3 = "+4 Mirror fold"
expect state.ShortLabelsLoaded = "true"
expect window.caption = "Ver.1.0.6.24 - broken.lst"
# no refresh: the view still shows the first list's line
expect L_SCode1.text ~ "Heater on"
