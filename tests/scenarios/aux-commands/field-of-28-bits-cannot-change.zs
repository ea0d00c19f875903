# A field of 25 to 31 bits has no binary view: choosing an option for it, or
# typing digits where the view would be, is refused with that reason.
file Labels/PN1-UNIT-6Byte.xpl <<END
; x
LC,00,0~27,0000000,Zero
LC,00,0~27,0000001,One
; end
END
start 0A1B2C3D4E5F PN1 UNIT
expect Edit3.text = ""
choose ComboBox1 1
expect messages = "The field is wider than the views can show (25 to 31 bits); it cannot be changed here."
type Edit3 "0000000000000000000000000001"
key Enter
expect messages = "The field is wider than the views can show (25 to 31 bits); it cannot be changed here."
expect Edit2.text = "0A1B2C3D4E5F"
expect Edit3.text = ""
