# Hovering a control with no mouse handler of its own is hovering the form: the
# hints are made again, so the override note's hint is the selected byte's.
file Labels/PN1-UNIT-2Byte.xpl <<END
; x
LC,00,0,Heater
LC,00,3=1,Locked[[first note about byte zero]]
LC,01,0,Lamp with a long text
LC,01,3=1,Locked[[second note about byte one]]
; end
END
start 0A1B PN1 UNIT
hover Edit3
expect Label38.hint = "first note about byte zero"
key PageDown
expect state.SelectedByte = "2"
expect Label38.text = "second note abo..."
hover Label38
expect Label38.hint = "second note about byte one"
