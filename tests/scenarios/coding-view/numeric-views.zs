# Numeric fields: the first view keeps the bits in place (0C on bits 0..7
# with factor 5 gives 12 and 60), the second shows the field's own value
# (bits 2..5 of 3C give 15).
outer 371
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,0-7,5,Speed
LC,01,0-1,1,Low bits
LC,01,0-1,2,Low bits twice
LC,01,2-5,3,Middle
; end of section
END
start 0C3C PN1 MOD
expect Edit7.text = "5"
expect Edit1.text = "12"
expect LResResult1.text = " 60"
expect Edit1.visible = "true"
expect Label11.text = "Speed"
expect _resolutionbyte1.text = "Bit 0-7"
expect _resolutionbyte1.visible = "true"
# a fixed row for the first view's caption, the scaled one for the second
expect _resolutionbyte1.top = "95"
expect _resolutionbyte1.left = "19"
expect _resolutionbyte2.top = "180"
expect Edit6.visible = "false"
click E_Byte1
expect Edit7.text = "1"
expect Edit1.text = "0"
expect LResResult1.text = " 0"
expect Label12.text = "Low bits twice"
expect Label13.text = "Middle"
expect Edit5.text = "3"
expect Edit6.text = "15"
expect LResResult2.text = " 45"
expect Edit6.visible = "true"
expect state.DecByte2Shown = "true"
expect _resolutionbyte2.text = "Bit 2-5"
expect messages = ""
