#!/usr/bin/env python3
"""Checks a package's copyright file (machine-readable form) against the
files the package carries: every text file with a copyright notice of its
own falls under a paragraph naming a holder other than the program's, and
every paragraph's patterns match a file of the package.
Arguments: <unpacked package root>"""
import fnmatch
import os
import re
import sys

root = sys.argv[1]
doc = os.path.join(root, "usr/share/doc/wallclient/copyright")
OWN = "wallclient developers"
NOTICE = re.compile(rb"copyright|\xc2\xa9|\(c\) [0-9]{4}", re.I)

paragraphs = []
for block in open(doc, encoding="utf-8").read().split("\n\n"):
    fields, key = {}, None
    for line in block.split("\n"):
        if line.startswith((" ", "\t")) and key:
            fields[key] += "\n" + line.strip()
        elif ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    if "Files" in fields:
        paragraphs.append((fields["Files"].split(), fields.get("Copyright", "")))

files = []
for top, _, names in os.walk(root):
    for name in names:
        files.append(os.path.relpath(os.path.join(top, name), root))

def paragraph_of(path):
    # The last paragraph that matches wins.
    found = None
    for patterns, holder in paragraphs:
        if any(fnmatch.fnmatchcase(path, p) for p in patterns):
            found = holder
    return found

bad = 0
for path in sorted(files):
    if path == "usr/share/doc/wallclient/copyright":
        continue
    with open(os.path.join(root, path), "rb") as f:
        data = f.read()
    if b"\0" in data[:65536] or data.startswith(b"\x7fELF") or data.startswith(b"%PDF"):
        continue  # not text
    holder = paragraph_of(path)
    if holder is None:
        print(f"package_copyright: {path} falls under no paragraph")
        bad = 1
    elif OWN in holder and NOTICE.search(data) and OWN.encode() not in data:
        print(f"package_copyright: {path} carries a copyright notice of its own but falls under {OWN}")
        bad = 1
for patterns, _ in paragraphs:
    for p in patterns:
        if p != "*" and not any(fnmatch.fnmatchcase(f, p) for f in files):
            print(f"package_copyright: the pattern {p} matches no file of the package")
            bad = 1
sys.exit(bad)
