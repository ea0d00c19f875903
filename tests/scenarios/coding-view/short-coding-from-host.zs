# A short coding in a tool the host started with a short coding: the bit rows
# and fields are switched off, as for any short coding; one above 24 bits
# shows no digits and no labels. A long module's texts stay byte pairs.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0,Fan
LC,00,2~3,00,Off
LC,00,2~3,04,On
; end of section
END
start 01234 PN1 MOD
paste Edit2 "123456789"
expect state.ShortCodingMode = "true"
expect CB0.visible = "false"
expect Label3.visible = "false"
expect ComboBox1.visible = "false"
expect _resolutionbyte1.visible = "false"
expect L_SCode1.text = ""
expect L_SCode1.visible = "false"
expect E_Byte23.text = ""
expect status.0 = "A short coding lies between 0 and 16777215"
expect messages = ""
