# A tick on a short coding keeps its written form, "+" included, and each
# tick is an undo step of its own, also with the focus in the coding box.
start 04115+ PN1 UNIT
expect messages ~ "No label file"
focus Edit2
overview search "+1"
overview tick 0 off
expect Edit2.text = "04114+"
overview search "+2"
overview tick 0 off
expect Edit2.text = "04112+"
expect state.ShortCodingMode = "true"
key 90 ctrl
expect Edit2.text = "04114+"
key 90 ctrl
expect Edit2.text = "04115+"
key 89 ctrl
key 89 ctrl
expect Edit2.text = "04112+"
