# A short coding's overview lists every option of the open list as a check
# with its weight; ticking one enters the whole coding, odd digits kept.
file Labels/options.lbl <<END
; sample list
+1 Cruise control
+2 Rain sensor
+4096 Trailer hitch
END
start
type Edit2 "00017"
dialog Labels/options.lbl
click Label21
expect state.ShortLabelsLoaded = "true"
overview search "hitch"
expect overview.hits = "bit 12 +4096 \"Trailer hitch\": off"
overview tick 0 on
expect Edit2.text = "04113"
expect state.ShortCodingMode = "true"
expect state.ShortLabelsLoaded = "true"
overview search "cruise"
overview tick 0 off
expect Edit2.text = "04112"
# an unnamed set bit shows by its weight
overview search "+16"
expect overview.hits = "bit 4 +16: on"
