#!/usr/bin/env python3
"""Draws the title-bar buttons of the frameless dialogs and the question
sign of the message box, and writes resources/widget.qrc.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/widget/dialog_max_normal.png      16x16 maximise (a frame)
  pic/widget/dialog_max_hover.png
  pic/widget/dialog_restore_normal.png  16x16 restore (two frames), for the
  pic/widget/dialog_restore_hover.png   checked maximise button
  pic/widget/dialog_close_normal.png    16x16 close (a cross)
  pic/widget/dialog_close_hover.png
  pic/widget/msgbox_question.png        32x32 question sign

Normal glyphs are light grey, hover glyphs white. Python 3 standard library
only; reuses the PNG writer of make_images.py. The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import render_rgba, write_png, write_qrc  # noqa: E402

NORMAL = (190, 196, 204, 255)
HOVER = (255, 255, 255, 255)


def frame(x0, y0, x1, y1, t):
    """A rectangle outline t pixels thick."""
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        return x < x0 + t or x > x1 - t or y < y0 + t * 1.6 or y > y1 - t
    return inside


def line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def glyph(shapes, colour, size=16):
    def shade(x, y):
        return colour if any(s(x, y) for s in shapes) else None
    return render_rgba(size, shade)


def maximise():
    return [frame(3, 3, 13, 13, 1.2)]


def restore():
    back = frame(5.5, 2.5, 13.5, 10.5, 1.1)
    front = frame(2.5, 5.5, 10.5, 13.5, 1.1)
    hidden = lambda x, y: 2.5 <= x <= 10.5 and 5.5 <= y <= 13.5  # noqa: E731
    return [lambda x, y: back(x, y) and not hidden(x, y), front]


def close():
    return [line(3.5, 3.5, 12.5, 12.5, 1.5), line(3.5, 12.5, 12.5, 3.5, 1.5)]


def question(size=32):
    c = size / 2
    r = size / 2 - 1.5
    top, bottom = (70, 160, 240), (30, 100, 190)
    white = (255, 255, 255, 255)

    # The "?" : an arc of the ring around (16, 12), a stem and a dot.
    def mark(x, y):
        d2 = (x - 16) ** 2 + (y - 12) ** 2
        if 3.6 ** 2 <= d2 <= 6.2 ** 2 and not (x < 16 and y > 12):
            return True
        if line(16, 16.5, 16, 20.5, 3.0)(x, y):
            return True
        return (x - 16) ** 2 + (y - 25) ** 2 <= 1.9 ** 2

    def shade(x, y):
        if (x - c) ** 2 + (y - c) ** 2 > r * r:
            return None
        if mark(x, y):
            return white
        t = (y - (c - r)) / (2 * r)
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
    return render_rgba(size, shade)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = []

    def save(name, size, rgba):
        rel = "pic/widget/" + name
        write_png(os.path.join(root, rel), size, size, rgba)
        files.append(rel)

    for name, shapes in (("max", maximise()), ("restore", restore()), ("close", close())):
        save("dialog_%s_normal.png" % name, 16, glyph(shapes, NORMAL))
        save("dialog_%s_hover.png" % name, 16, glyph(shapes, HOVER))
    save("msgbox_question.png", 32, question())

    write_qrc(os.path.join(root, "widget.qrc"), sorted(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
