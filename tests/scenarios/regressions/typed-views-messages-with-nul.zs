# Text with NUL bytes pasted into the binary view or a value view is refused
# (a NUL is no digit: "1", NUL, "2" once wrote 1) with a message that shows
# them as "?" and ends as it should; a long text is cut short in the message.
file Labels/values.xpl <<END
LC,00,0-7,2,Factor two
LC,00,0-1,1,Low
LC,00,2-3,3,Mid
;
END
start
type Edit2 "0A1B"
click E_Byte0
paste Edit3 "\x00\x01"
key Enter
expect messages = "'??': type exactly 8 binary digits (0 or 1)."
expect Edit2.text = "0A1B"
dialog Labels/values.xpl
click Button2
click E_Byte0
paste Edit1 "1\x002"
key Enter
expect messages = "'1?2' is not a decimal number."
paste Edit6 "\x003"
key Enter
expect messages = "'?3' is not a decimal number."
paste Edit1 "12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
key Enter
expect messages = "12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890... does not fit bits 0-7: the value is shown with its bits in place, so it may use only those bits."
expect Edit2.text = "0A1B"
