#!/usr/bin/env python3
"""Draws the pictures of the cloud device chooser.

Writes, relative to the resources folder:
  pic/button/probe_enable.png   16x16 network probe glyph (button enabled)
  pic/button/probe_disable.png  16x16 the same glyph, greyed (detection running)
  pic/widget/divider_{up,down}_{normal,active,pressed}.png
                                40x12 the chevron of the cloud page's folding divider
  pic/button/relieve_manage.png         24x24 two chain links pulled apart
  pic/button/share_normal.png           24x24 three joined nodes
  pic/button/share_cancel_normal.png    24x24 the nodes with a cross
  pic/button/share_records_normal.png   24x24 a list sheet with a node
  pic/button/time_sync_normal.png       24x24 a clock with a turning arrow
                                (light #D8E0EA, the colour of the 24 pixel row buttons)
and cloud.qrc listing them.

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import (arc, circle, coverage, coverage_rgba, draw_layers, poly, rect, ring, seg,  # noqa: E402
                         write_png, write_qrc)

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


LIGHT = (0xD8, 0xE0, 0xEA)


def share_nodes(c):
    """24 units: a node at the left joined to two at the right."""
    return [(seg(7, 12, 17, 6, 1.8), c), (seg(7, 12, 17, 18, 1.8), c),
            (circle(6, 12, 3.2), c), (circle(17.5, 5.5, 3.2), c), (circle(17.5, 18.5, 3.2), c)]


def button_glyphs(c):
    """Name and 24-unit layers of each list button picture."""
    links = [(rect(0.5, 8.5, 11, 15.5, 3.5), c), (rect(3, 10.7, 8.8, 13.3, 1.3), None),
             (rect(13, 8.5, 23.5, 15.5, 3.5), c), (rect(15.2, 10.7, 21, 13.3, 1.3), None),
             (seg(9.5, 3, 11.5, 6, 1.6), c), (seg(14.5, 18, 12.5, 21, 1.6), c)]
    cancel = share_nodes(c)[:-1] + [(seg(14, 15, 21, 22, 2.0), c), (seg(21, 15, 14, 22, 2.0), c)]
    records = [(rect(3, 3, 15, 21, 1.5), c), (rect(5, 5, 13, 19), None),
               (rect(6.5, 7.5, 11.5, 9), c), (rect(6.5, 11, 11.5, 12.5), c), (rect(6.5, 14.5, 9.5, 16), c),
               (seg(16, 14, 20, 10, 1.6), c), (seg(16, 14, 20, 18, 1.6), c),
               (circle(15.5, 14, 2.4), c), (circle(20, 9.5, 2.2), c), (circle(20, 18.5, 2.2), c)]
    sync = [(ring(12, 12, 6.2, 4.6), c), (rect(11.2, 8, 12.8, 12.6), c), (rect(11.2, 11.2, 15, 12.8), c),
            (arc(12, 12, 9.5, 1.8, 200, 340), c), (poly((19.5, 5), (21.5, 11), (15.5, 9.5)), c)]
    return [("relieve_manage.png", links), ("share_normal.png", share_nodes(c)),
            ("share_cancel_normal.png", cancel), ("share_records_normal.png", records),
            ("time_sync_normal.png", sync)]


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
    for name, layers in button_glyphs(LIGHT):
        rel = "pic/button/" + name
        write_png(os.path.join(root, rel), 24, 24, draw_layers(layers, 24))
        files.append(rel)
    write_qrc(os.path.join(root, "cloud.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
