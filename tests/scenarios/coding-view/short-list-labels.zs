# With a short-coding list loaded, a set bit shows its list line, or its bare
# weight when the list has none; the texts are collected line by line.
file Labels/list.txt <<END
+1 Heater
+4 Mirror
+8388608 Top option
END
start
paste Edit2 "7+"
dialog Labels/list.txt
click Button2
expect state.ShortLabelsLoaded = "true"
expect L_SCode1.text = "+1 Heater"
expect L_SCode2.text = "+2"
expect L_SCode4.text = "+4 Mirror"
expect L_SCode8.visible = "false"
expect state.ShortBitTexts = "+1 Heater\r\n+2\r\n+4 Mirror"
# the highest weight is the first line when it is the only set bit
paste Edit2 "8388608+"
expect L_SCode1.text = "+8388608 Top option"
expect L_SCode2.visible = "false"
expect state.ShortBitTexts = "+8388608 Top option"
expect messages = ""
