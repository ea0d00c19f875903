# A host coding that is no coding is said so as the window opens: the box is
# red and the status bar names the stray character.
start 0A1B2C3D05G0 PN1 UNIT
expect messages ~ "No label file"
expect Edit2.color = "#E31A0F"
expect status.0 = "No coding yet: 'G' at character 11 is no hexadecimal digit: a coding holds 0-9 and A-F only"
expect changes ^ "No coding to describe"
