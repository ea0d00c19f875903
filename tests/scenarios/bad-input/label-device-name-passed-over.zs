# A host that names its label file after a Windows device: the name is
# passed over without being opened, like a missing file, and the message
# and the status bar say why it was not read.
file Labels/unit.xpl <<END
; another name
LC,00,0,Not this one
;
END
start 0A1B PN1 UNIT ABC\CON.xpl
expect messages ~ "CON.XPL was not read: CON is the name of a device on Windows, not of a file."
expect status.0 = "CON.XPL was not read: CON is the name of a device on Windows, not of a file."
expect Label11.text = ""
