# A coding alone shows the coding but is no host start: no lookup, Button2 stays.
file Labels/temp.xpl <<END
; left by a host
LC,00,0,Heater on
; end
END
start 0A1B
expect state.HostMode = "false"
expect state.HostCoding = "0A1B"
expect state.InitialCoding = "0A1B"
expect Edit2.text = "0A1B"
expect E_Byte0.text = "0A"
expect E_Byte1.text = "1B"
expect status.1 = "2 bytes"
expect status.0 = "Type a coding, or open a label file"
expect focus = "Edit2"
expect Button2.visible = "true"
expect exists Labels/temp.xpl
expect Label11.text = ""
expect messages = ""
