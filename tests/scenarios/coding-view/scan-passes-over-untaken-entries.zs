# The field view passes over an entry that no kind of field takes and goes
# on with the next: an option whose low bit is written as 200 (negative as a
# signed byte), and a byte note standing in slot 30 after 22 field entries.
file Labels/PN1-MOD.xpl <<END
; module PN1
LC,00,200~1,01,Odd
LC,00,2~3,00,Two off
LC,00,2~3,04,Two on
LC,01,0~7,00,Option 0
LC,01,0~7,01,Option 1
LC,01,0~7,02,Option 2
LC,01,0~7,03,Option 3
LC,01,0~7,04,Option 4
LC,01,0~7,05,Option 5
LC,01,0~7,06,Option 6
LC,01,0~7,07,Option 7
LC,01,0~7,08,Option 8
LC,01,0~7,09,Option 9
LC,01,0~7,0A,Option 10
LC,01,0~7,0B,Option 11
LC,01,0~7,0C,Option 12
LC,01,0~7,0D,Option 13
LC,01,0~7,0E,Option 14
LC,01,0~7,0F,Option 15
LC,01,0~7,10,Option 16
LC,01,0~7,11,Option 17
LC,01,0~7,12,Option 18
LC,01,0~7,13,Option 19
LC,01,0~7,14,Option 20
LC,01,0~7,15,Option 21
LC,01,X,Service byte
; end of section
END
start 0415 PN1 MOD
expect labels.0.entry.8.Field1Low = "-56"
expect ComboBox1.visible = "false"
expect ComboBox2.items ^ "00 Two off|04 Two on"
expect ComboBox2.index = "1"
click E_Byte1
expect labels.1.text.30 = "X,Service byte"
expect labels.1.entry.30.Field1Low = "-1"
expect ComboBox1.items ^ "00 Option 0|01 Option 1|"
expect ComboBox1.items ~ "|14 Option 20|15 Option 21"
expect ComboBox1.items !~ "Service"
expect ComboBox1.index = "21"
expect Label11.text = "Service byte"
expect Label11.color = "#E31A0F"
expect Edit3.visible = "false"
expect messages = ""
