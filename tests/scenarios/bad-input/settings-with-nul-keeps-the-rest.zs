# A NUL byte in the settings file would end what can be read of it; the
# rest (here a section of another program) would be lost at close. Such a
# file is left as it was.
bytes Zelmor.ini "[Software]\r\nScreen-x=50\r\n\x00\r\n[Other]\r\nkey=keep me\r\n"
start
expect messages = ""
expect window.left = "200"
close
expect file.Zelmor.ini = "[Software]\r\nScreen-x=50\r\n\x00\r\n[Other]\r\nkey=keep me\r\n"
