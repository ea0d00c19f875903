# A pasted coding loses the blanks and line end around it; a line end, ESC or
# TAB inside it is refused and the box keeps what it held.
start 0A1B2C3D0580 PN12345 CONTROLLER-UNIT-A
expect messages ~ "No label file"
paste Edit2 "0A1B2C3D0581\r\n"
expect Edit2.text = "0A1B2C3D0581"
expect messages = ""
paste Edit2 "0A1B\x1b2C3D0580"
expect messages = "'0A1B?2C3D0580' is no coding: a coding holds hexadecimal digits (or a decimal short coding), and the coding box keeps what it held."
expect Edit2.text = "0A1B2C3D0581"
paste Edit2 "0A1B\t2C3D0580"
expect messages ~ "is no coding"
paste Edit2 "0A1B\r\n2C3D0580"
expect messages ~ "is no coding"
expect Edit2.text = "0A1B2C3D0581"
close
expect file.from-rpk.txt = "0A1B2C3D0581\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n"
