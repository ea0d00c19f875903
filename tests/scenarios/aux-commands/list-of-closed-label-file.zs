# A label file that cannot be opened empties the tables without a refresh,
# so the old list stays on screen. Choosing from it says why nothing is
# written, and the coding stays.
file Labels/A.xpl <<END
; A
LC,00,0~1,01,On
LC,00,0~1,00,Off
; end
END
start
paste Edit2 "31"
dialog Labels/A.xpl
click Button2
dialog Labels/missing.xpl
click Button2
expect messages = "The label file cannot be opened."
expect ComboBox1.items = "01 On|00 Off"
choose ComboBox1 1
expect messages = "This list's label file is no longer loaded; open it again to choose an option."
expect Edit2.text = "31"
