# "X" alone is a tag with an empty coding: no host mode even with argument 2.
# Above the stored place (100) is no room for a whole window: it opens below
# the first, a window height (309) and a gap of 8 away.
file Zelmor.ini <<END
[Software]
Screen-y=100
END
file Labels/temp.xpl <<END
; left by a host
LC,00,0,Heater on
; end
END
start X PN12345 CU
expect state.WindowTag = "X"
expect state.HostCoding = ""
expect state.HostArg2 = "PN12345"
expect state.HostMode = "false"
expect Edit2.text = ""
expect focus = "Edit2"
expect status.0 = "Type a coding, or open a label file"
expect window.top = "417"
expect exists Labels/temp.xpl
