# F1 gives the help the keyboard. What it covers (the binary view, the bit
# boxes, the lists) is out of reach until Escape hides it: Tab goes past them,
# a click on them says why it does nothing; Escape gives the keyboard back.
file Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl <<END
; sample
LC,00,0,Heater on
LC,00,1,Rear window defrost
; end
END
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect focus = "E_Byte0"
key F1
expect RichEdit1.visible = "true"
expect focus = "RichEdit1"
key Tab
expect focus = "Edit2"
key Tab
key Tab
expect focus = "E_Byte0"
key Tab
expect focus = "RichEdit1"
key Space
key Down
expect focus = "Edit2"
click CB0
expect status.0 = "The help covers this control: Escape hides the help."
expect CB0.checked = "false"
focus Edit3
expect focus = "Edit2"
expect Edit2.text = "0A1B2C"
key Up
expect focus = "RichEdit1"
key Escape
expect RichEdit1.visible = "false"
expect window.closed = "false"
expect focus = "E_Byte0"
key Tab
expect focus = "Edit3"
key Tab
expect focus = "CB0"
key Space
expect CB0.checked = "true"
expect Edit2.text = "0B1B2C"
