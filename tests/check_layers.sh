#!/usr/bin/env bash
# The floors point one way: core <- describe <- form <- cli <- ui. A file may
# include its own floor and the floors below it; only ui/ (and the Qt tests)
# may include a Qt header. Prints every include that breaks this and fails.
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
status=0
floor_rank() {
  case $1 in
    core) echo 0 ;; describe) echo 1 ;; form) echo 2 ;; cli) echo 3 ;; ui) echo 4 ;; *) echo -1 ;;
  esac
}
for floor in core form describe cli; do
  rank=$(floor_rank "$floor")
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(printf '%s\n' "$hit" | sed -E 's/.*#include[[:space:]]*"([^/"]+)\/.*/\1/')
    if [ "$(floor_rank "$target")" -gt "$rank" ]; then
      echo "$hit: $floor/ must not include $target/"
      status=1
    fi
  done < <(grep -HnE '#include[[:space:]]*"[^"/]+/' "$floor"/*.h "$floor"/*.cpp 2>/dev/null)
done
# Qt headers: <Q...>, <QtWidgets/...>, "Q..."
for dir in core form describe cli tools; do
  while IFS= read -r hit; do
    echo "$hit: a Qt header outside ui/"
    status=1
  done < <(grep -HnE '#include[[:space:]]*[<"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*[>"])' "$dir"/*.h "$dir"/*.cpp 2>/dev/null)
done
# store/ stands beside form/: it includes core/ only, and only the doors
# (cli/) and the programs (ui/, tools/) include it
while IFS= read -r hit; do
  echo "$hit: only cli/, ui/ and tools/ include store/"
  status=1
done < <(grep -HnE '#include[[:space:]]*"store/' core/*.h core/*.cpp form/*.h form/*.cpp describe/*.h describe/*.cpp 2>/dev/null)
while IFS= read -r hit; do
  echo "$hit: store/ includes core/ only"
  status=1
done < <(grep -HnE '#include[[:space:]]*"(form|describe|cli|ui|tools)/|#include[[:space:]]*[<"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*[>"])' store/*.h store/*.cpp 2>/dev/null)
[ $status = 0 ] && echo "layers hold"
exit $status
