# Started without arguments: no host mode, Edit2 takes the focus, every bit row
# is shown and no label file is looked up (temp.xpl would be read and deleted).
file Labels/temp.xpl <<END
; left by a host
LC,00,0,Heater on
; end
END
start
expect state.HostCoding = ""
expect state.WindowTag = ""
expect state.InitialCoding = ""
expect state.HostMode = "false"
expect state.StartupGuard = "false"
expect state.SelectedByte = "1"
expect state.ScaleFactor = "1.0000"
expect status.0 = "Type a coding, or open a label file"
expect status.0.width = "620"
expect focus = "Edit2"
expect window.caption = "Ver.1.0.6.24 - Zelmor coding editor"
expect window.clientwidth = "710"
expect window.left = "200"
expect window.top = "320"
expect CB0.visible = "true"
expect CB7.visible = "true"
expect Label3.visible = "true"
expect Label10.visible = "true"
expect Button2.visible = "true"
expect Button2.text = "Open labels..."
expect Label24.left = "8"
expect Label24.text = "Coding:"
expect Label22.text = "Meaning of the bits of the selected byte"
expect Exit1.text = "E&xit"
expect Backtostandard1.text = "&Restore received coding"
expect Copy1.text = "&Copy coding and labels"
expect Zelmor2.text = "&About"
expect Help1.text = "&Help"
expect ComboBox1.visible = "false"
expect Edit3.visible = "false"
expect exists Labels/temp.xpl
expect Label11.text = ""
expect messages = ""
