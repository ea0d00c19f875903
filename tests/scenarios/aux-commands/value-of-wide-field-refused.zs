# A numeric field wider than a byte shows its value, but the value box takes
# only fields within one byte: a typed value is refused with the way to
# change it, the view shows the coding's value again and the coding stays.
file Labels/PN1-UNIT-3Byte.xpl <<END
; x
LC,00,0-9,2,Wide value
; end
END
start 0A1B2C PN1 UNIT
expect Edit1.text = "40"
type Edit1 "41"
key Enter
expect messages = "This value belongs to a field wider than a byte; change it in the binary view."
expect Edit1.text = "40"
expect Edit2.text = "0A1B2C"
focus Edit2
expect messages = ""
