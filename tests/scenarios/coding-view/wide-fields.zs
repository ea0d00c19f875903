# A field that begins at byte 0 and spans bits 0..15 is read as four digits:
# the binary view shows 16 digits, the bit boxes the first eight, and the
# caption names both bytes. A field of 28 bits has no window: the view is
# empty, every box unchecked, and the caption names four bytes. A field of
# 23 bits reads three bytes but names only its first. A wide field whose low
# bit is above 0 is read from the byte before the selected one.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0~15,0000,Idle
LC,00,0~15,A5C3,Mode B
LC,02,0~27,0000000,None
LC,02,0~27,FFFFFFF,All
LC,06,0~22,000000,Nothing
LC,07,4~11,000,Zero
; end of section
END
start A5C3FFFFFFFF123456 PN1 MOD
expect Edit3.text = "1010010111000011"
expect CB7.checked = "true"
expect CB6.checked = "false"
expect CB5.checked = "true"
expect CB4.checked = "false"
expect CB3.checked = "false"
expect CB2.checked = "true"
expect CB1.checked = "false"
expect CB0.checked = "true"
expect Label35.text = "Byte 0-1"
expect state.MultiByteField = "true"
expect state.SelectedHex = "$A5C3"
expect ComboBox1.items = "0000 Idle|A5C3 Mode B"
expect ComboBox1.index = "1"
click E_Byte2
expect Edit3.text = ""
expect CB7.checked = "false"
expect CB5.checked = "false"
expect CB2.checked = "false"
expect CB0.checked = "false"
expect Label35.text = "Byte 2-5"
expect ComboBox1.items = "0000000 None|FFFFFFF All"
click E_Byte6
expect Edit3.text = "00010010001101000101011"
expect Label35.text = "Byte 6"
expect state.SelectedHex = "$123456"
click E_Byte7
expect Edit3.text = "001000110100"
expect Label35.text = "Byte 6-6"
expect state.SelectedHex = "$1234"
# a plain byte after the wide ones
click E_Byte1
expect Edit3.text = "11000011"
expect Label35.text = "Byte 1"
expect state.MultiByteField = "false"
expect ComboBox1.visible = "false"
expect messages = ""
