# A list choice that would clear an override bit is refused; one that keeps
# it goes through.
file Labels/PN1-UNIT.xpl <<END
; module
LC,00,2~3,00,Mode off
LC,00,2~3,04,Mode low
LC,00,2~3,08,Mode high
LC,00,2~3,0C,Mode both
LC,00,3=1,Sealed[[set at the factory]]
; end of section
END
start 081B PN1 UNIT
expect messages = ""
click E_Byte0
expect ComboBox1.items ~ "Mode low"
choose ComboBox1 1
expect messages ~ "Bit 3 of byte 0 (\"Sealed\")"
expect Edit2.text = "081B"
choose ComboBox1 3
expect messages = ""
expect Edit2.text = "0C1B"
