# Decimal digits with a "+", 10 characters or more: from 10 characters on a
# coding is read as byte pairs, so the message names the whole text and says
# why, not the first two characters ('+9').
start
paste Edit2 "+99999999999999999999"
expect messages = "'+99999999999999999999' is too long for a short coding (0 to 16777215): from 10 characters on, a coding is read as hexadecimal byte pairs."
expect Edit2.text = "+99999999999999999999"
# typed, the first two characters are still a text of their own; the whole
# one is said in the status bar
type Edit2 "+99999999999999999999"
expect messages = ""
expect status.0 = "'+99999999999999999999' is too long for a short coding (0 to 16777215): from 10 characters on, a coding is read as hexadecimal byte pairs."
# a long text is named by its first 200 characters
paste Edit2 "+999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
expect messages = "'+9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999...' is too long for a short coding (0 to 16777215): from 10 characters on, a coding is read as hexadecimal byte pairs."
# nothing of it goes back to the host
close
expect missing from-rpk.txt
