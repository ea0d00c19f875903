# "N/A" in OEM-dir is emptied at close; the position and Last-dir are written
# where they stand; every other byte of the file stays as it was.
file Zelmor.ini <<END
; editor settings

[Host]
Path=C:\Tools

[Software]
Screen-x=1900
Screen-y=100
OEM-dir=N/A
Last-dir=/home/user/labels/
zelmor-intro=0
; kept for the next version
Theme=dark
END
file Labels/PN12345-CU-2Byte.xpl <<END
; module labels
LC,00,0,Heater on
; end
END
start 0A1B PN12345 CU
expect state.OemDir = "N/A"
close
expect file.Zelmor.ini = "; editor settings\r\n\r\n[Host]\r\nPath=C:\\Tools\r\n\r\n[Software]\r\nScreen-x=1194\r\nScreen-y=100\r\nOEM-dir=\r\nLast-dir=/home/user/labels/\r\nzelmor-intro=0\r\n; kept for the next version\r\nTheme=dark\r\n"
