# Files can be written, overwritten and removed before and after start.
expect missing stop.txt
bytes stop.txt "x"
expect exists stop.txt
expect file.stop.txt = "x"
bytes stop.txt "yz"
expect file.stop.txt = "yz"
remove stop.txt
expect missing stop.txt
remove stop.txt
bytes deep/er/folder/f.bin "1"
expect exists deep/er/folder
expect exists deep/er/folder/f.bin
start
file after-start.txt <<END
late
END
expect file.after-start.txt = "late\r\n"
remove after-start.txt
expect missing after-start.txt
