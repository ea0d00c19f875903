# No candidate exists: one error message with both texts on two lines; the
# caption and the flags stay as start-up made them; the status bar says it too.
file Labels/Other.xpl <<E
; another module
LC,00,0,Other module
;
E
start 0A1B2C PN1 UNIT Missing.xpl
expect messages = "No label file was found for this module.\r\nThe coding can still be edited bit by bit."
expect window.caption = "Ver.1.0.6.24 - Zelmor coding editor"
expect status.0 = "No label file was found for this module."
expect state.LabelFileFound = "false"
expect labels.0.text.0 = ""
expect Label11.text = ""
