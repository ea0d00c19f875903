# In short coding the file keeps Edit2's text with its "+"; the clipboard gets
# the coding without its last character, CR LF and the labels of the set bits.
file Labels/options.txt <<END
+1 Heater
+8 Mirror fold
+16 Rain sensor
+32 Light sensor
+4096 Seat memory
+8192 Tow hook
END
start
type Edit2 "12345+"
dialog Labels/options.txt
click Button2
click SendAS
expect file.from-rpk.txt = "12345+\r\n\r\n\r\n"
expect clipboard = "12345\r\n+1 Heater\r\n+8 Mirror fold\r\n+16 Rain sensor\r\n+32 Light sensor\r\n+4096 Seat memory\r\n+8192 Tow hook"
# a failed write ends the return before the short-coding text: the clipboard
# keeps Edit2's whole text
remove from-rpk.txt
file from-rpk.txt/old.txt <<END
kept
END
click SendAS
expect messages ~ "from-rpk.txt"
expect clipboard = "12345+"
expect file.from-rpk.txt/old.txt = "kept\r\n"
