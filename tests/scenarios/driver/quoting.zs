# Words: quotes hold blanks, escapes give bytes, "" is the empty text,
# and a word without quotes is taken literally.
bytes blanks.txt "two  words "
expect file.blanks.txt = "two  words "
bytes escapes.txt "q\" b\\ cr\r lf\n tab\t x\x41\x7e\x00end"
expect file.escapes.txt = "q\" b\\ cr\x0D lf\x0A tab\x09 xA~\x00end"
expect file.escapes.txt ~ "\r lf\n"
bytes high.txt "\xE6\xF8\xE5"
expect file.high.txt = "\xe6\xf8\xe5"
bytes empty.txt ""
expect file.empty.txt = ""
bytes bare.txt a"b\n#c
expect file.bare.txt = "a\"b\\n#c"
	  expect   file.bare.txt   ^   a"b
   # an indented comment line
