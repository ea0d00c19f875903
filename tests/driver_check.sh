#!/usr/bin/env bash
# One case of zelmor-drive's exit status and output.
# Usage: driver_check.sh DRIVE MODE SCENARIO STATUS [LINE ...]
# MODE runs the scenario from its file (file), from standard input (stdin) or
# with --dir and a new folder (dir, which then prints what the folder kept as
# "kept: NAME ..."). The run must end with STATUS, and every LINE must be a
# whole line of the output; a LINE with a leading ! is text no output line may hold.
drive=$1
mode=$2
zs=$3
want=$4
shift 4
if [ "$mode" = stdin ]
then
  out=$("$drive" - < "$zs" 2>&1)
elif [ "$mode" = dir ]
then
  # a folder of its own, so that two test runs at once do not share it
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  out=$("$drive" --dir "$tmp/dir" "$zs" 2>&1)
else
  out=$("$drive" "$zs" 2>&1)
fi
rc=$?
if [ "$mode" = dir ]
then
  out="$out
kept:$(ls -A "$tmp/dir" 2>/dev/null | sed 's/^/ /' | tr -d '\n')"
fi
printf '%s\n' "$out"
if [ "$rc" != "$want" ]
then
  echo "exit status $rc, wanted $want"
  exit 1
fi
for line in "$@"
do
  if [ "${line#!}" != "$line" ]
  then
    if printf '%s\n' "$out" | grep -qF -- "${line#!}"
    then
      echo "unwanted: ${line#!}"
      exit 1
    fi
  elif ! printf '%s\n' "$out" | grep -qxF -- "$line"
  then
    echo "missing line: $line"
    exit 1
  fi
done
