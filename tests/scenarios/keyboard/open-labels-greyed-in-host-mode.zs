# A host's window that found its label file offers no other: Open labels...
# is greyed from the start, and its key says why it does nothing.
file Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl <<END
; sample
LC,00,0,Heater on
; end
END
start 0A1B2C PN12345 CONTROLLER-UNIT-A
expect OpenLabels1.enabled = "false"
key 79 ctrl
expect status.0 ^ "The host's label file is open"
expect messages = ""
