# Found by the editor fuzzer: digits typed into the binary view and never
# applied, a bit box entered by the keyboard (the refresh's own box clicks
# leave a bit-click flag behind), then a coding the window cannot show: Page
# Down, a move, wrote the binary view's digits into the new coding.
start
type Edit2 "0A1B2C3D4E5F"
click E_Byte3
focus CB7
click CB7
click CB0
type Edit3 "11110000"
key Down
key Up
type Edit2 "0A1BComboBox1e31ck"
expect Edit2.text = "0A1BComboBox1e31ck"
key PageDown
expect Edit2.text = "0A1BComboBox1e31ck"
