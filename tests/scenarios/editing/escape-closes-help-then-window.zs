# Escape first closes the help text that F1 opened; a second Escape closes the
# window, which returns the changed coding.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
click E_Byte2
click CB0
expect Edit2.text = "0A1B2D"
key F1
expect RichEdit1.visible = "true"
expect state.RichEditShown = "true"
key Escape
expect RichEdit1.visible = "false"
expect state.RichEditShown = "false"
expect missing from-rpk.txt
expect missing Zelmor.ini
key Escape
expect file.from-rpk.txt = "0A1B2D\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
expect exists Zelmor.ini
