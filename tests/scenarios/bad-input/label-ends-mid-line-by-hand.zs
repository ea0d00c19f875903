# Opened by hand, a file that ends in the middle of a numeric block keeps the
# cut line too (the by-hand reader takes a numeric block's last line); a file
# that ends inside a number reports that number and keeps the lines before.
file Labels/cut.xpl <<END noeol
LC,01,0-3,25,Delay
LC,01,4-7,1
END
start
type Edit2 "0A1B"
dialog Labels/cut.xpl
click Button2
expect messages = "'' is not a valid integer value"
expect labels.1.text.8 = "Delay"
expect labels.1.entry.8.Value = "25"
expect Edit2.text = "0A1B"
file Labels/cut2.xpl <<END noeol
LC,01,0-3,25,Delay
LC,01,4-7,1,Step
END
dialog Labels/cut2.xpl
click Button2
expect messages = ""
expect labels.1.text.9 = "Step"
click E_Byte1
expect Label11.text = "Delay"
