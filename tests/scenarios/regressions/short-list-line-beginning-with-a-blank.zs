# A short-coding list line that begins with a blank has no weight: the blank
# ends the number before its first digit. It fails as a weight that is no
# number does, and no label is stored from it (found by the fuzzer).
file Lists/list.txt <<E
+1 One
 +4
+2 Two
E
start
paste Edit2 "5+"
dialog Lists/list.txt
click Button2
expect messages = "'' is not a valid integer value"
expect short.3 = ""
expect state.ShortLabelsLoaded = "false"
