# A typed text that is no coding is said to be none, naming the character,
# and no view describes it as a coding.
file Labels/PN1-UNIT.xpl <<END
Header
LC,05,7,Calibration locked
;end
END
start 0A1B2C3D0580 PN1 UNIT
expect messages = ""
paste Edit2 "0A1B2C3D05G0"
expect status.0 = "No coding yet: 'G' at character 11 is no hexadecimal digit: a coding holds 0-9 and A-F only"
expect Edit2.color = "#E31A0F"
expect changes ^ "No coding to describe: 'G' at character 11"
expect marks = ""
overview search "Calibration"
expect overview.hits = ""
paste Edit2 "0A1B2C3D0500"
expect Edit2.color = "#000000"
expect status.0 = "Coding changed from the one received"
expect changes ~ "byte 5 bit 7"
