#!/usr/bin/env python3
"""Draws the pictures of the vehicle record pages that no other generator
makes, and writes resources/vehicle.qrc.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/button/export.png                      24x24 export (arrow out of a tray)
  pic/status/vehicle_unidentified_list.png   100x34 plate placeholder: a grey
                                             plate with a question mark
  pic/status/vehicle_unidentified_snap.png   200x68 the same for the snapshot strip
  pic/status/vehicle_unidentified_details.png 200x68 the same for the detail dialogs
  png/add.png                                16x16 blue plus in a ring, the
                                             add button of the picked
                                             vehicle lists (beside png/del.png)

Python 3 standard library only; reuses the drawing helpers of
make_images.py. The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import (circle, draw_layers, poly, rect, render_rgba, ring,  # noqa: E402
                         seg, write_png, write_qrc)

ACCENT = (0x50, 0x98, 0xE0)


def glyph_export(c):
    tray = lambda x, y: rect(4, 12, 20, 20, 1)(x, y) and not rect(5.8, 12, 18.2, 18.2)(x, y)  # noqa: E731
    return [(tray, c), (seg(12, 15, 12, 5.5, 1.8), c), (poly((7.5, 8), (16.5, 8), (12, 3)), c)]


def glyph_add_round(c):
    return [(ring(12, 12, 11, 9), c), (rect(11, 6, 13, 18), c), (rect(6, 11, 18, 13), c)]


def plate_placeholder(width=100, height=34):
    bg, rim, mark = (0xE9, 0xEC, 0xF0, 255), (0xA8, 0xB2, 0xBE, 255), (0x8A, 0x96, 0xA4, 255)
    outer = rect(2, 2, width - 2, height - 2, 4)
    inner = rect(4.5, 4.5, width - 4.5, height - 4.5, 3)
    cx, cy = width / 2.0, height / 2.0
    hook = lambda x, y: ring(cx, cy - 3.5, 6, 4)(x, y) and not (y > cy - 3.5 and x < cx)  # noqa: E731
    stem = rect(cx - 1.1, cy - 1, cx + 1.1, cy + 5)
    dot = circle(cx, cy + 9, 1.6)
    rivets = lambda x, y: circle(12, cy, 2)(x, y) or circle(width - 12, cy, 2)(x, y)  # noqa: E731

    def shade(x, y):
        if not outer(x, y):
            return None
        if not inner(x, y):
            return rim
        if hook(x, y) or stem(x, y) or dot(x, y) or rivets(x, y):
            return mark
        return bg
    return render_rgba(width, shade, samples=2, height=height)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = []

    def save(rel, width, height, rgba):
        write_png(os.path.join(root, rel), width, height, rgba)
        files.append(rel)

    save("pic/button/export.png", 24, 24, draw_layers(glyph_export(ACCENT), 24))
    save("pic/status/vehicle_unidentified_list.png", 100, 34, plate_placeholder())
    save("pic/status/vehicle_unidentified_snap.png", 200, 68, plate_placeholder(200, 68))
    save("pic/status/vehicle_unidentified_details.png", 200, 68, plate_placeholder(200, 68))
    save("png/add.png", 16, 16, draw_layers(glyph_add_round(ACCENT), 16))
    write_qrc(os.path.join(root, "vehicle.qrc"), sorted(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
