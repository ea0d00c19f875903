# A failure inside a step ends start-up there with its message: here the nested
# coding entry of step 8 cannot read 12G4 as hexadecimal, so the later steps
# (InitialCoding, host mode, the texts, the release of the refresh) never run.
start 12G4d PN12345 CU
expect messages = "'12G4' is not a valid integer value"
expect Edit2.text = "12G4d"
expect state.StartupGuard = "true"
expect state.InitialCoding = ""
expect state.HostMode = "false"
expect state.SelectedByte = "0"
expect Exit1.text = ""
expect status.0 = ""
