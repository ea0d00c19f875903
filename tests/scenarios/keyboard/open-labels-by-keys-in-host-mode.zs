# A host's window hides the open button. When no label file was found, Ctrl+O
# (File > Open labels...) opens one by hand; while the host's file is open it
# is greyed, and Ctrl+O says why it does nothing.
file Labels/found-later.xpl <<END
; sample
LC,00,0,Heater on
; end
END
start 0A1B PN404 NOT-THERE
expect messages ~ "No label file"
expect Button2.visible = "false"
expect OpenLabels1.enabled = "true"
dialog Labels/found-later.xpl
key 79 ctrl
expect state.LabelFileFound = "true"
expect Label11.text = "Heater on"
expect OpenLabels1.enabled = "false"
key 79 ctrl
expect status.0 ^ "The host's label file is open"
expect messages = ""
