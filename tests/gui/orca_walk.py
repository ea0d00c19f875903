"""Walks the editor by keyboard alone while Orca listens, and checks that
Orca says each step: a step fails when its words are not in what Orca
spoke after its keys, within a while.

Usage: orca_walk.py ORCA-LOG PID SPEECH-OUT
  SPEECH-OUT receives the SPEECH OUTPUT lines of the walk, as Orca logged them.
  Exit 0: every step heard, 1: a step not heard, 2: no window.
"""
import os
import re
import subprocess
import sys
import time

LOG, PID, OUT = sys.argv[1], int(sys.argv[2]), sys.argv[3]
# a loaded machine speaks late; ZELMOR_ORCA_WAIT=SECONDS waits longer
WAIT = float(os.environ.get("ZELMOR_ORCA_WAIT", "8"))


class Speech:
    """What Orca has said so far, read from its log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.lines = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                chunk = f.read()
                self.offset = f.tell()
        except OSError:
            return
        text = self.partial + chunk
        *whole, self.partial = text.split("\n")
        self.lines += [line for line in whole if "SPEECH OUTPUT:" in line]

    def said(self, start):
        return [re.sub(r"^.*SPEECH OUTPUT: ", "", line) for line in self.lines[start:]]

    def wait_for(self, pattern, start, seconds=WAIT):
        end = time.time() + seconds
        while True:
            self.read()
            if any(re.search(pattern, s) for s in self.said(start)):
                return True
            if time.time() > end:
                return False
            time.sleep(0.1)

    def settle(self, quiet=0.6, seconds=4):
        """Waits until Orca has said nothing new for a moment."""
        end = time.time() + seconds
        count = -1
        while time.time() < end:
            self.read()
            if len(self.lines) == count:
                return
            count = len(self.lines)
            time.sleep(quiet)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def keys(*names):
    for name in names:
        xdotool("key", "--clearmodifiers", name)
        time.sleep(0.15)


def type_text(text):
    xdotool("type", "--clearmodifiers", "--delay", "60", text)


speech = Speech(LOG)


class NotHeard(Exception):
    """A step Orca did not say: the steps after it build on it, so the walk ends."""


def step(what, action, *patterns, seconds=WAIT, first=False):
    """Runs the action, then waits for each pattern in what Orca says after it
    (`first`: from the start of the log)."""
    if not first:
        speech.settle()
    start = 0 if first else len(speech.lines)
    action()
    for pattern in patterns:
        if not speech.wait_for(pattern, start, seconds):
            raise NotHeard("%s: Orca did not say /%s/; it said %s" % (what, pattern, speech.said(start)))
    print("heard: %s" % what)


def until(what, key, pattern, most=12):
    """Presses the key until Orca says the pattern, as a user tabs to a control."""
    for _ in range(most):
        speech.settle()
        start = len(speech.lines)
        keys(key)
        if speech.wait_for(pattern, start, 3):
            print("heard: %s" % what)
            return
    raise NotHeard("%s: Orca never said /%s/ after %d x %s" % (what, pattern, most, key))


def walk(window):
    # the core task: the window opened on a coding and its label file, an
    # option chosen from a list, the coding returned
    step("the window opens", lambda: xdotool("windowfocus", "--sync", window),
         r"PN12345 CONTROLLER-UNIT-A", r"Byte 0, 0A", first=True)
    step("Page Down selects byte 1", lambda: keys("Next"), r"Byte 1, 1B, selected text")
    until("the first list, named by its field", "Tab", r"Byte 1 bits 0-1 Language: 03 Language Norwegian combo box")
    step("Space opens the list", lambda: keys("space"), r"List with \d+ items")
    step("Up goes to the option above", lambda: keys("Up"), r"02 Language French")
    step("Enter chooses it", lambda: keys("Return"), r"Language: 02 Language French, changed",
         r"Coding changed from the one received")
    until("the return button", "Tab", r"Return coding push button")
    step("Space returns the coding", lambda: keys("space"), r"Coding returned")
    with open(OUT, "w", encoding="utf-8") as f:
        f.writelines(line + "\n" for line in speech.lines)

    # the overview's search: a match found, gone to and ticked
    step("Ctrl+L opens the overview", lambda: keys("ctrl+l"), r"Overview", r"Search")
    step("a search", lambda: type_text("Region Asia"), r"\b1 found")
    step("Enter goes to the row found", lambda: keys("Return"), r"Region Asia")
    step("Space ticks it", lambda: keys("space"), r"Region Asia.*(on|chosen)")


def main():
    window = ""
    for _ in range(100):
        window = xdotool("search", "--onlyvisible", "--pid", str(PID)).split("\n")[0]
        if window:
            break
        time.sleep(0.1)
    if not window:
        print("orca_walk: the editor's window never showed")
        return 2

    try:
        walk(window)
    except NotHeard as failure:
        print("FAIL: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
