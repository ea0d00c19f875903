#!/usr/bin/env python3
"""Every link between README.md and the guides in docs/ leads somewhere: the
file it names exists and, when it names a heading (#anchor), that file has a
heading of that anchor as GitHub makes it. Prints each broken link and fails."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
pages = [root / "README.md"] + sorted((root / "docs").glob("*.md"))


def anchors(page):
    # GitHub's anchor of a heading: lower case, punctuation dropped, blanks as
    # "-"; a repeated heading gets "-1", "-2" ...
    seen = {}
    found = set()
    in_code = False
    for line in page.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            in_code = not in_code
        if in_code or not line.startswith("#"):
            continue
        text = line.lstrip("#").strip().lower()
        slug = re.sub(r"[^\w\- ]", "", text).replace(" ", "-")
        n = seen.get(slug, 0)
        seen[slug] = n + 1
        found.add(slug if n == 0 else f"{slug}-{n}")
    return found


broken = 0
links = 0
for page in pages:
    text = re.sub(r"```.*?```", "", page.read_text(encoding="utf-8"), flags=re.S)
    text = re.sub(r"`[^`\n]*`", "", text)
    for target in re.findall(r"\]\(([^)\s]+)\)", text):
        if re.match(r"[a-z]+:", target):
            continue
        links += 1
        path, _, anchor = target.partition("#")
        dest = (page.parent / path).resolve() if path else page
        if not dest.exists():
            print(f"{page.relative_to(root)}: ({target}): no file {path}")
            broken += 1
        elif anchor and anchor not in anchors(dest):
            print(f"{page.relative_to(root)}: ({target}): no heading #{anchor} in {path or page.name}")
            broken += 1
print(f"{links} links, {broken} broken")
sys.exit(1 if broken or not links else 0)
