# Up and Down walk the focus through the tab order, wrapping at the ends;
# with Ctrl they change the font size instead.
start 0A1B2C PN12345 CONTROLLER-UNIT-A
focus Edit2
key Down
expect focus = "SendAS"
key Up
expect focus = "Edit2"
key Up
expect focus != "Edit2"
key Down
expect focus = "Edit2"
expect Edit2.fontsize = "9"
key Up ctrl
expect Edit2.fontsize = "10"
expect focus = "Edit2"
key Down ctrl
expect Edit2.fontsize = "9"
