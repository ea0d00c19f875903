# The return button and the menu item both return the coding at once, also
# when it is unchanged; a later change is returned by the next command.
start 0A1B PN1 UNIT
click SendAS
expect file.from-rpk.txt = "0A1B\r\nPN1\r\nUNIT\r\n"
expect clipboard = "0A1B"
expect Return1.visible = "true"
expect Return1.text != ""
click E_Byte0
click CB0
remove from-rpk.txt
click Return1
expect file.from-rpk.txt = "0B1B\r\nPN1\r\nUNIT\r\n"
expect state.HostCoding = "0B1B"
