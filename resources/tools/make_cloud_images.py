#!/usr/bin/env python3
"""Draws the pictures of the cloud device chooser.

Writes, relative to the resources folder:
  pic/button/probe_enable.png   16x16 network probe glyph (button enabled)
  pic/button/probe_disable.png  16x16 the same glyph, greyed (detection running)
  pic/widget/divider_{up,down}_{normal,active,pressed}.png
                                40x12 the chevron of the cloud page's folding divider
and cloud.qrc listing them.

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import coverage, coverage_rgba, write_png, write_qrc  # noqa: E402

RES_ROOT = os.path.normpath(os.path.join(HERE, ".."))


def probe_shape(px, py):
    """A dot at the lower left with two signal arcs towards the upper right."""
    cx, cy = 3.5, 12.5
    d = math.hypot(px - cx, py - cy)
    if d <= 2.2:
        return True
    # Only the quarter towards the upper right.
    if px < cx - 0.5 or py > cy + 0.5:
        return False
    for radius in (6.0, 10.0):
        if abs(d - radius) <= 1.0:
            return True
    return False


def probe_png(colour):
    size = 16
    return size, coverage_rgba(coverage(size, size, probe_shape), colour)


def chevron_shape(up):
    """A chevron across the middle of a 40x12 tab, pointing up or down."""
    def inside(px, py):
        cx = 20.0
        dx = abs(px - cx)
        if dx > 6.0:
            return False
        # The arm's centre line: from the tip (y 3.5 or 8.5) out to the ends.
        y = 3.5 + dx * 0.8 if up else 8.5 - dx * 0.8
        return abs(py - y) <= 1.1
    return inside


def divider_png(up, colour):
    width, height = 40, 12
    return width, height, coverage_rgba(coverage(width, height, chevron_shape(up)), colour)


def main(argv):
    root = argv[1] if len(argv) > 1 else RES_ROOT
    files = []
    for name, colour in (("probe_enable.png", (0x4F, 0xA3, 0xF7)), ("probe_disable.png", (0x7A, 0x82, 0x90))):
        size, rgba = probe_png(colour)
        rel = "pic/button/" + name
        write_png(os.path.join(root, rel), size, size, rgba)
        files.append(rel)
    states = (("normal", (0x9A, 0xA3, 0xB0)), ("active", (0x50, 0x98, 0xE0)), ("pressed", (0x3D, 0x7B, 0xC0)))
    for up in (True, False):
        for state, colour in states:
            width, height, rgba = divider_png(up, colour)
            rel = "pic/widget/divider_%s_%s.png" % ("up" if up else "down", state)
            write_png(os.path.join(root, rel), width, height, rgba)
            files.append(rel)
    write_qrc(os.path.join(root, "cloud.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
