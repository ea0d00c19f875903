# A tick keeps the "+" where the user wrote it, and the digit count.
start +007 PN1 UNIT
expect messages ~ "No label file"
overview search "+4"
overview tick 0 off
expect Edit2.text = "+003"
expect state.ShortCodingMode = "true"
type Edit2 "40431+"
overview search "+2"
overview tick 0 off
expect Edit2.text = "40429+"
expect state.ShortCodingMode = "true"
