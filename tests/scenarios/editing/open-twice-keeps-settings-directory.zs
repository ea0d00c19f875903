# Each open by hand remembers the chosen file's folder for the next run only:
# the settings file keeps its folder until the window closes.
file Zelmor.ini <<END
[Software]
Last-dir=Stored/
END
file Labels/first.xpl <<END
LC,00,0,First
; end
END
file Other/second.xpl <<END
LC,00,0,Second
; end
END
start 0A1B2C
dialog Labels/first.xpl
click Button2
expect Label11.text = "First"
expect dialog.initialdir = "Stored/"
expect state.LastDir ~ "/Labels/"
expect file.Zelmor.ini ~ "Last-dir=Stored/\r\n"
dialog Other/second.xpl
click Button2
expect Label11.text = "Second"
# the second dialog started in the stored folder, not in Labels/
expect dialog.initialdir = "Stored/"
expect state.LastDir ~ "/Other/"
expect file.Zelmor.ini ~ "Last-dir=Stored/\r\n"
close
expect file.Zelmor.ini ~ "/Other/\r\n"
expect file.Zelmor.ini !~ "Stored/"
