# Found by the editor fuzzer: 0A1B2 is no coding the byte boxes can show, so
# they keep the bytes typed before it. A bit click changes the coding to
# 0A1A2 and leaves box 1 at 1B; moving back into it made the refresh's own
# bit clicks write the stale 1B into the coding. (The focus moves from box to
# box as Up and Down moved it when each byte box was a stop of its own.)
start
type Edit2 "0A1B2"
click E_Byte5
focus E_Byte1
expect focus = "E_Byte1"
click CB0
expect Edit2.text = "0A1A2"
focus E_Byte0
expect focus = "E_Byte0"
focus E_Byte1
expect focus = "E_Byte1"
expect Edit2.text = "0A1A2"
key Left
expect focus = "E_Byte0"
key Right
expect focus = "E_Byte1"
expect Edit2.text = "0A1A2"
