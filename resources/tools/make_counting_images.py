#!/usr/bin/env python3
"""Draws the pictures of the people counting page and writes resources/counting.qrc.

Pictures (relative to the resources folder), in the chart colours: green
#7EC036 for people entered, orange #FF9933 for people left, grey for a
hidden series:
  pic/status/chn_counting.png      16x16 tree status: a person with an arrow
  pic/statistic/enter_line.png, leave_line.png, line_gray.png
                                   16x16 series icons: a line with a point
  pic/statistic/enter_bar.png, leave_bar.png, bar_gray.png
                                   16x16 series icons: two bars
  pic/statistic/curve.png, curve_active.png, bar.png, bar_active.png
                                   32x32 chart form buttons

Built from the flat shapes of make_images.py with 4x4 supersampling.
Python 3 standard library only; deterministic output. Run without arguments
(writes beside this folder) or with the resources folder as the argument.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import circle, draw_layers, poly, rect, seg, write_png, write_qrc  # noqa: E402

GREEN = (0x7E, 0xC0, 0x36)
ORANGE = (0xFF, 0x99, 0x33)
GREY = (0x8A, 0x8F, 0x96)
LIGHT = (0xC8, 0xCE, 0xD6)
BLUE = (0x62, 0xA8, 0xF6)


def person(c):
    # 16 units: head, body and an arrow into the door.
    return [(circle(6, 4, 2.4), c), (rect(3.5, 7, 8.5, 14, 2), c),
            (seg(10, 9, 14.5, 9, 1.6), GREEN), (poly((12.5, 6.5), (15.5, 9), (12.5, 11.5)), GREEN)]


def line_icon(c):
    return [(seg(1, 12, 6, 7, 1.6), c), (seg(6, 7, 10, 10, 1.6), c), (seg(10, 10, 15, 4, 1.6), c),
            (circle(6, 7, 2), c), (circle(10, 10, 2), c)]


def bar_icon(c):
    return [(rect(2, 6, 6.5, 15), c), (rect(9.5, 2, 14, 15), c)]


def curve_button(c):
    return [(rect(3, 27, 29, 28.5), c), (rect(3, 4, 4.5, 28.5), c), (seg(6, 22, 13, 13, 2.2), c),
            (seg(13, 13, 19, 18, 2.2), c), (seg(19, 18, 27, 7, 2.2), c)]


def bar_button(c):
    return [(rect(3, 27, 29, 28.5), c), (rect(3, 4, 4.5, 28.5), c), (rect(7, 15, 12, 26), c),
            (rect(14, 8, 19, 26), c), (rect(21, 18, 26, 26), c)]


def pictures():
    out = {}

    def add(rel, layers, size, unit):
        out[rel] = (size, size, draw_layers(layers, size, unit))

    add("pic/status/chn_counting.png", person(LIGHT), 16, 16)
    add("pic/statistic/enter_line.png", line_icon(GREEN), 16, 16)
    add("pic/statistic/leave_line.png", line_icon(ORANGE), 16, 16)
    add("pic/statistic/line_gray.png", line_icon(GREY), 16, 16)
    add("pic/statistic/enter_bar.png", bar_icon(GREEN), 16, 16)
    add("pic/statistic/leave_bar.png", bar_icon(ORANGE), 16, 16)
    add("pic/statistic/bar_gray.png", bar_icon(GREY), 16, 16)
    add("pic/statistic/curve.png", curve_button(GREY), 32, 32)
    add("pic/statistic/curve_active.png", curve_button(BLUE), 32, 32)
    add("pic/statistic/bar.png", bar_button(GREY), 32, 32)
    add("pic/statistic/bar_active.png", bar_button(BLUE), 32, 32)
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(HERE)
    files = []
    for rel, (width, height, rgba) in sorted(pictures().items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, width, height, rgba)
        files.append(rel)
    write_qrc(os.path.join(root, "counting.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
