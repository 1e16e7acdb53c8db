#!/usr/bin/env python3
"""Draws the pictures of the direct device login lists.

Writes, relative to the resources folder:
  pic/status/status_online.png     8x8 green state dot
  pic/status/status_offline.png    8x8 grey state dot
  pic/button/acknowledge_active.png 12x8 tick on the current device
and fullmode.qrc listing them.

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import write_file, write_png  # noqa: E402

RES_ROOT = os.path.normpath(os.path.join(HERE, ".."))


def coverage(width, height, inside, samples=4):
    out = []
    for y in range(height):
        row = []
        for x in range(width):
            hit = 0
            for sy in range(samples):
                for sx in range(samples):
                    if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                        hit += 1
            row.append(hit / (samples * samples))
        out.append(row)
    return out


def to_rgba(cov, colour):
    r, g, b = colour
    rgba = bytearray()
    for row in cov:
        for c in row:
            rgba += bytes((r, g, b, round(255 * c)))
    return bytes(rgba)


def dot(px, py):
    return math.hypot(px - 4.0, py - 4.0) <= 3.6


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def tick(px, py):
    return (seg_dist(px, py, 1.5, 4.0, 4.5, 6.8) <= 1.0
            or seg_dist(px, py, 4.5, 6.8, 10.5, 1.2) <= 1.0)


def main(argv):
    root = argv[1] if len(argv) > 1 else RES_ROOT
    files = []
    for rel, w, h, shape, colour in (
            ("pic/status/status_online.png", 8, 8, dot, (0x3C, 0xC8, 0x5A)),
            ("pic/status/status_offline.png", 8, 8, dot, (0x8A, 0x90, 0x99)),
            ("pic/button/acknowledge_active.png", 12, 8, tick, (0x4F, 0xA3, 0xF7))):
        write_png(os.path.join(root, rel), w, h, to_rgba(coverage(w, h, shape), colour))
        files.append(rel)
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    qrc += ["    <file>%s</file>" % f for f in files]
    qrc += ["</qresource>", "</RCC>", ""]
    write_file(os.path.join(root, "fullmode.qrc"), "\n".join(qrc).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
