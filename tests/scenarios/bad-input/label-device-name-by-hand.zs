# Label files named after a Windows device (COM1, NUL, CON, with any
# extension, in any letter case) are refused by name before anything is
# opened: on Windows COM1 would wait for the port and NUL read as an empty
# file. The coding and its view stay as they were.
file Labels/nul.xpl <<END
; a file of that name where the system allows one
LC,00,0,Heater
;
END
start
type Edit2 "0A1B"
click E_Byte1
dialog Labels/COM1.lbl
click Button2
expect messages ~ "COM1 is the name of a device on Windows, not of a file"
expect Edit2.text = "0A1B"
expect Edit3.text = "00011011"
dialog Labels/nul.xpl
click Button2
expect messages ~ "NUL is the name of a device on Windows, not of a file"
expect Label11.text = ""
expect Edit2.text = "0A1B"
