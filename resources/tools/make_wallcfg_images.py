#!/usr/bin/env python3
"""Draws the icon buttons of the wall editor's binding bar.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/wallcfg/<name>_<state>.png   20x20 buttons for the style sheet:
                                   unbind (broken chain), bindall (chain),
                                   splice (cells merging), unsplice (cells
                                   split); states normal, hover, disable
and resources/wallcfg.qrc listing them.

Python 3 standard library only; the output is deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import dist_to_segment, render_rgba, write_png, write_qrc  # noqa: E402

SIZE = 20
STATES = {
    "normal": (0xD8, 0xDC, 0xE2, 255),
    "hover": (0x62, 0xA8, 0xF6, 255),
    "disable": (0x66, 0x66, 0x66, 255),
}
PEN = 1.6


def on_capsule(x, y, ax, ay, bx, by, radius):
    return abs(dist_to_segment(x, y, ax, ay, bx, by) - radius) <= PEN / 2


def on_line(x, y, ax, ay, bx, by):
    return dist_to_segment(x, y, ax, ay, bx, by) <= PEN / 2


def on_rect(x, y, x0, y0, x1, y1):
    inside = x0 - PEN / 2 <= x <= x1 + PEN / 2 and y0 - PEN / 2 <= y <= y1 + PEN / 2
    core = x0 + PEN / 2 < x < x1 - PEN / 2 and y0 + PEN / 2 < y < y1 - PEN / 2
    return inside and not core


def bindall(x, y):
    # two links of a chain along the diagonal, held by a bar
    return (on_capsule(x, y, 5.5, 14.5, 8.0, 12.0, 2.6)
            or on_capsule(x, y, 12.0, 8.0, 14.5, 5.5, 2.6)
            or on_line(x, y, 7.5, 12.5, 12.5, 7.5))


def unbind(x, y):
    # the same links pulled apart, with break marks between them
    return (on_capsule(x, y, 5.0, 15.0, 6.5, 13.5, 2.4)
            or on_capsule(x, y, 13.5, 6.5, 15.0, 5.0, 2.4)
            or on_line(x, y, 9.0, 5.5, 9.6, 7.6)
            or on_line(x, y, 5.5, 9.0, 7.6, 9.6)
            or on_line(x, y, 11.0, 14.5, 10.4, 12.4)
            or on_line(x, y, 14.5, 11.0, 12.4, 10.4))


def splice(x, y):
    # one frame with arrows pointing to its middle
    return (on_rect(x, y, 2.5, 3.5, 17.5, 16.5)
            or on_line(x, y, 5.0, 10.0, 8.5, 10.0)
            or on_line(x, y, 8.5, 10.0, 6.8, 8.3)
            or on_line(x, y, 8.5, 10.0, 6.8, 11.7)
            or on_line(x, y, 15.0, 10.0, 11.5, 10.0)
            or on_line(x, y, 11.5, 10.0, 13.2, 8.3)
            or on_line(x, y, 11.5, 10.0, 13.2, 11.7))


def unsplice(x, y):
    # one frame cut into four cells
    return (on_rect(x, y, 2.5, 3.5, 17.5, 16.5)
            or on_line(x, y, 10.0, 3.5, 10.0, 16.5)
            or on_line(x, y, 2.5, 10.0, 17.5, 10.0))


SHAPES = {"unbind": unbind, "bindall": bindall, "splice": splice, "unsplice": unsplice}


def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.normpath(os.path.join(HERE, ".."))
    files = []
    for name, shape in SHAPES.items():
        for state, colour in STATES.items():
            rel = "pic/wallcfg/%s_%s.png" % (name, state)
            rgba = render_rgba(SIZE, lambda x, y, s=shape, c=colour: c if s(x, y) else None)
            write_png(os.path.join(root, rel), SIZE, SIZE, rgba)
            files.append(rel)
    write_qrc(os.path.join(root, "wallcfg.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
