#!/usr/bin/env python3
"""Draws the step buttons of the wizards and writes resources/wizard.qrc.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/wizard/{1,2,3}_normal.png   33x33 step number in a grey ring
  pic/wizard/{1,2,3}_active.png   33x33 white step number on an orange disc

The digits are drawn from strokes (no fonts). Python 3 standard library
only; reuses the PNG writer of make_images.py. The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import render_rgba, write_png, write_qrc  # noqa: E402

SIZE = 33
GREY = (150, 156, 166, 255)
ORANGE = (255, 153, 51, 255)
WHITE = (255, 255, 255, 255)


def line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1.0

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


# Strokes of the digits in a 10 x 16 box whose top left is (11.5, 8.5).
DIGITS = {
    1: [(5, 0, 5, 16), (2, 3, 5, 0), (2, 16, 8, 16)],
    2: [(0, 2, 3, 0), (3, 0, 7, 0), (7, 0, 10, 3), (10, 3, 10, 6), (10, 6, 0, 16), (0, 16, 10, 16)],
    3: [(0, 0, 10, 0), (10, 0, 4, 7), (4, 7, 8, 7), (8, 7, 10, 10), (10, 10, 10, 13), (10, 13, 7, 16),
        (7, 16, 0, 16)],
}


def digit(n):
    strokes = [line(11.5 + a, 8.5 + b, 11.5 + c, 8.5 + d, 2.2) for a, b, c, d in DIGITS[n]]
    return lambda x, y: any(s(x, y) for s in strokes)


def step(n, active):
    c = SIZE / 2
    r = SIZE / 2 - 1
    mark = digit(n)

    def shade(x, y):
        d2 = (x - c) ** 2 + (y - c) ** 2
        if d2 > r * r:
            return None
        if active:
            return WHITE if mark(x, y) else ORANGE
        if d2 >= (r - 2) ** 2 or mark(x, y):
            return GREY
        return None
    return render_rgba(SIZE, shade)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = []
    for n in (1, 2, 3):
        for active in (False, True):
            rel = "pic/wizard/%d_%s.png" % (n, "active" if active else "normal")
            write_png(os.path.join(root, rel), SIZE, SIZE, step(n, active))
            files.append(rel)
    write_qrc(os.path.join(root, "wizard.qrc"), sorted(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
