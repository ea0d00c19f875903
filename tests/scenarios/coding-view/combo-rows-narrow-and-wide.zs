# A field combo sits on the row of its lowest bit: below an outer width of
# 959 at scaled fixed rows, from 959 on at the bit box's own row, unscaled.
outer 371
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,3~4,00,Off
LC,00,3~4,08,On
; end of section
END
start 08 PN1 MOD
expect state.ScaleFactor = "1.2006"
expect ComboBox1.index = "1"
expect _resolutionbyte1.top = "180"
expect _resolutionbyte1.left = "19"
expect ComboBox1.top = "175"
expect CB0.visible = "false"
expect CB3.visible = "false"
expect Label6.visible = "false"
expect Label10.visible = "false"
resize 958 371
click E_Byte0
expect _resolutionbyte1.top = "180"
expect ComboBox1.top = "175"
resize 959 371
click E_Byte0
expect CB3.top = "144"
expect _resolutionbyte1.top = "149"
expect _resolutionbyte1.left = "16"
expect ComboBox1.top = "146"
expect ComboBox1.index = "1"
