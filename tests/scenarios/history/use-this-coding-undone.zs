# "Use this coding" puts a returned coding into the coding box as one
# change: the views and marks follow, undo takes it back whole, redo puts it
# again, and nothing is returned by it.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
LC,01,1,Mirror fold
; end
END
history add PN12345 CU 0A1B 0B1B "byte 0 bit 0 \"Heater on\": off -> on" 2026-01-10T10:00:00Z
history add PN12345 CU 0A1B 0A1D "byte 1 bit 1 \"Mirror fold\": off -> on" 2026-02-10T10:00:00Z
start 0A1B PN12345 CU
expect history = "PN12345 CU: 0A1B -> 0A1D (byte 1 bit 1 \"Mirror fold\": off -> on)|PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)"
history use 1
expect Edit2.text = "0B1B"
expect E_Byte0.text = "0B"
expect marks ~ "E_Byte0"
expect changes = "byte 0 bit 0 \"Heater on\": off -> on\n"
expect missing from-rpk.txt
expect history.count = "2"
expect Undo1.enabled = "true"
key 90 ctrl
expect Edit2.text = "0A1B"
expect marks = ""
expect Undo1.enabled = "false"
key 89 ctrl
expect Edit2.text = "0B1B"
# typing before and after it stays out of its step
type Edit2 "0A1C"
history use 0
expect Edit2.text = "0A1D"
type Edit2 "0A1E"
key 90 ctrl
expect Edit2.text = "0A1D"
key 90 ctrl
expect Edit2.text = "0A1C"
