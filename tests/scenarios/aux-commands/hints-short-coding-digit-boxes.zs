# In short coding without a host the byte boxes hold one bit each, and their
# hint says so.
start
type Edit2 "5+"
hover E_Byte0
expect E_Byte0.hint ~ "Bit 23 of the short coding"
expect E_Byte23.hint ~ "Bit 0 of the short coding"
