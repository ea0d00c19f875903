# An untouched host coding with a "+" behind has no changes to review, no
# marks, and an overview whose rows are all unchanged.
start 04115+ PN1 UNIT
expect messages ~ "No label file"
expect changes = ""
expect marks = ""
overview search "+4096"
expect overview.hits = "bit 12 +4096: on"
type E_Byte23 "0"
key Tab
expect Edit2.text = "04114+"
expect changes = "bit 0 \"+1\": on -> off\n"
expect marks = "E_Byte23"
