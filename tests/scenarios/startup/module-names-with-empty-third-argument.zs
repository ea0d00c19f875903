# Arguments 1 and 2 only: host mode, and the full name has "-" right after "-".
file Labels/PN12345--2Byte.xpl <<END
; module without a second name
LC,00,1,Heater on
; end
END
start 0A1B PN12345
expect state.HostMode = "true"
expect state.HostArg3 = ""
expect status.0 = "Started by the host with module identification"
expect focus = "E_Byte0"
expect Button2.visible = "false"
expect Label24.left = "17"
expect Label12.text = "Heater on"
expect messages = ""
