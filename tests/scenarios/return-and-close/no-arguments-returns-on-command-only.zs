# Without a coding from the host nothing is returned at close; the return
# command still writes the typed coding with two empty lines.
start
type Edit2 "0A1B"
click SendAS
expect file.from-rpk.txt = "0A1B\r\n\r\n\r\n"
expect clipboard = "0A1B"
expect state.HostCoding = "0A1B"
remove from-rpk.txt
type Edit2 "0A1C"
close
expect missing from-rpk.txt
expect file.Zelmor.ini ^ "[Software]\r\n"
