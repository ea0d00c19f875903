# A host's short coding is shown and edited as a short coding: 24 digit boxes
# (4115 is bits 0, 1, 4 and 12), no bit boxes, the labels of its set bits from
# a short-coding list, and it goes back with its five digits, leading zero kept.
file Labels/options.lbl <<END
+1 Cruise control
+2 Rain sensor
+4 Light sensor
+16 Heated seats
+4096 Trailer hitch
END
start 04115 PN12345 CONTROLLER-UNIT-A
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
expect E_Byte23.text = "1"
expect E_Byte22.text = "1"
expect E_Byte21.text = "0"
expect E_Byte19.text = "1"
expect E_Byte11.text = "1"
expect CB0.visible = "false"
dialog Labels/options.lbl
click Label21
expect state.ShortBitTexts ~ "Trailer hitch"
expect state.ShortBitTexts !~ "Light sensor"
# bit 2 set in its digit box
type E_Byte21 "1"
focus Edit2
expect Edit2.text = "04119"
expect state.ShortCodingMode = "true"
expect state.ByteCount = "24"
expect state.ShortBitTexts ~ "Light sensor"
close
expect file.from-rpk.txt = "04119\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
