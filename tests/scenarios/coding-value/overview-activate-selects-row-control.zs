# Activating an overview row selects its byte and puts the focus on the
# row's own control: its bit box, or its list.
file Labels/unit.xpl <<END
Header
LC,00,0,Heater
LC,01,4~7,00,Region Europe
LC,01,4~7,10,Region America
;end
END
start 0110
dialog Labels/unit.xpl
click Button2
overview search "Heater"
overview activate 0
expect state.SelectedByte = "1"
expect focus = "CB0"
overview search "America"
overview activate 0
expect state.SelectedByte = "2"
expect focus ^ "ComboBox"
