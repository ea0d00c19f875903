# A coding the window cannot show leaves the byte boxes as they were: passing
# through one of them must not write its old byte into the new text.
start
paste Edit2 "FFFFFFEF"
paste Edit2 "FFFFFFFFd"
expect Edit2.text = "FFFFFFFFd"
click E_Byte3
focus CB7
expect Edit2.text = "FFFFFFFFd"
