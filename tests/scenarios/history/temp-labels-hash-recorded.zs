# The host's temp.xpl is deleted once read; the return still records the
# SHA-256 of the bytes its labels came from.
file Labels/temp.xpl <<END
; host labels
LC,00,0,Heater on
LC,01,1,Mirror fold
; end
END
start 0A1B PN12345 CU
expect missing Labels/temp.xpl
expect labels.0.text.0 = "0,Heater on"
click CB0
click SendAS
expect history.count = "1"
expect history.0.label = "temp.xpl"
expect history.0.sha256 = "0e94a12d0085f459b98d20e2b8a5e22abecd816d92d92eb7721ae74416397fc9"
