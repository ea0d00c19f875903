"""Runs Orca with its debug file written line by line, so that what it says
can be read while it says it (Orca's own file is block-buffered and would
hold the last lines back until it ends).

Usage: orca_line_log.py LOG ORCA-ARGUMENTS...   (LOG is passed as --debug-file)
"""
import builtins
import runpy
import sys

LOG = sys.argv[1]
_open = builtins.open


def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == LOG and "w" in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered
sys.argv = ["orca", "--debug-file=" + LOG] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
