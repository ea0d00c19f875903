# Closed with the host's coding unchanged: the settings file is written (with
# an empty OEM-dir, as the key was missing), no exchange file.
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
close
expect file.Zelmor.ini = "[Software]\r\nScreen-x=200\r\nScreen-y=320\r\nLast-dir=\r\nOEM-dir=\r\n"
expect missing from-rpk.txt
expect clipboard = ""
expect messages = ""
