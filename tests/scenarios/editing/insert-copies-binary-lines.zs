# Insert puts the long coding on the clipboard as one binary line per byte; an
# odd last digit is left out, and a short coding gives an empty text.
start
paste Edit2 "0A1B"
key Insert
expect clipboard = "00001010\r\n00011011"
paste Edit2 "0A1"
expect state.ByteCount = "1"
key Insert
expect clipboard = "00001010"
paste Edit2 "12345+"
key Insert
expect clipboard = ""
