# A dump prints JSON and leaves the run alone.
dump
start
dump Label33 ComboBox3 StatusBar1 CB0 Timer1
dump
set Label33 "after dump"
expect Label33.text = "after dump"
