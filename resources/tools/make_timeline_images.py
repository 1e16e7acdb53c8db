#!/usr/bin/env python3
"""Draws the pictures of the recording timeline.

Writes, relative to the resources folder (or the folder given as the only
argument), and the resource list timeline.qrc beside them:
  pic/timeline/timepoint.png        8x4 play marker, orange, pointing down
  pic/timeline/timetip.png          100x22 hover time tip: light box, tail down
  pic/timeline/arrow_left.png       18x18 grey step arrow, left
  pic/timeline/arrow_left_hover.png 18x18 the same, white
  pic/timeline/arrow_right.png      18x18 grey step arrow, right
  pic/timeline/arrow_right_hover.png
  pic/timeline/zoom_in.png          18x14 grey plus
  pic/timeline/zoom_out.png         18x14 grey minus
  pic/status/lock_flag.png          10x9 lock flag: pole and orange pennant
  pic/button/calendar.png           24x24 calendar sheet

Python 3 standard library only; reuses the PNG writer of make_images.py.
The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import coverage, coverage_rgba, dist_to_segment, write_file, write_png  # noqa: E402

ORANGE = (0xFF, 0x99, 0x00)
GREY = (0x99, 0x99, 0x99)
WHITE = (0xFF, 0xFF, 0xFF)
TIP = (0xF2, 0xF2, 0xF2)
FLAG = (0xFF, 0x66, 0x00)


def layered(width, height, layers):
    """Stacks (inside, colour) layers, later ones over earlier ones."""
    out = bytearray(width * height * 4)
    for inside, colour in layers:
        cov = coverage(width, height, inside)
        for y in range(height):
            for x in range(width):
                a = cov[y][x]
                if not a:
                    continue
                i = (y * width + x) * 4
                old_a = out[i + 3] / 255.0
                new_a = a + old_a * (1 - a)
                for k in range(3):
                    old = out[i + k] * old_a * (1 - a)
                    out[i + k] = round((colour[k] * a + old) / new_a)
                out[i + 3] = round(255 * new_a)
    return bytes(out)


def timepoint():
    return coverage_rgba(coverage(8, 4, lambda x, y: abs(x - 4) <= 4 - y), ORANGE)


def timetip():
    w, h, tail = 100, 22, 5

    def inside(x, y):
        body = 0.5 <= x <= w - 0.5 and 0.5 <= y <= h - tail
        arrow = y > h - tail and abs(x - w / 2) <= (h - y)
        return body or arrow
    return coverage_rgba(coverage(w, h, inside), TIP)


def arrow(pointing_left, colour):
    def inside(x, y):
        cx = 7 if pointing_left else 11
        ex = 11 if pointing_left else 7
        return min(dist_to_segment(x, y, ex, 4, cx, 9), dist_to_segment(x, y, cx, 9, ex, 14)) <= 1.1
    return coverage_rgba(coverage(18, 18, inside), colour)


def zoom(plus):
    def inside(x, y):
        horizontal = 5 <= x <= 13 and 6 <= y <= 8
        vertical = plus and 8 <= x <= 10 and 3 <= y <= 11
        return horizontal or vertical
    return coverage_rgba(coverage(18, 14, inside), GREY)


def lock_flag():
    return layered(10, 9, [
        (lambda x, y: 0 <= x <= 1.5 and y >= 0, WHITE),
        (lambda x, y: x >= 1.5 and y <= 5.5 and (x - 1.5) <= 8 - abs(y - 2.75) * 0.9, FLAG),
    ])


def calendar():
    def frame(x, y):
        outer = 3 <= x <= 21 and 5 <= y <= 21
        inner = 4.5 <= x <= 19.5 and 9.5 <= y <= 19.5
        return outer and not inner

    def rings(x, y):
        return (7 <= x <= 9 or 15 <= x <= 17) and 2.5 <= y <= 7

    def days(x, y):
        cells = [(7, 12), (11, 12), (15, 12), (7, 16), (11, 16)]
        return any(cx <= x <= cx + 2 and cy <= y <= cy + 2 for cx, cy in cells)
    return layered(24, 24, [(frame, GREY), (rings, WHITE), (days, GREY)])


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    images = [
        ("pic/timeline/timepoint.png", 8, 4, timepoint()),
        ("pic/timeline/timetip.png", 100, 22, timetip()),
        ("pic/timeline/arrow_left.png", 18, 18, arrow(True, GREY)),
        ("pic/timeline/arrow_left_hover.png", 18, 18, arrow(True, WHITE)),
        ("pic/timeline/arrow_right.png", 18, 18, arrow(False, GREY)),
        ("pic/timeline/arrow_right_hover.png", 18, 18, arrow(False, WHITE)),
        ("pic/timeline/zoom_in.png", 18, 14, zoom(True)),
        ("pic/timeline/zoom_out.png", 18, 14, zoom(False)),
        ("pic/status/lock_flag.png", 10, 9, lock_flag()),
        ("pic/button/calendar.png", 24, 24, calendar()),
    ]
    for rel, w, h, rgba in images:
        write_png(os.path.join(root, rel), w, h, rgba)
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    qrc += ["    <file>%s</file>" % rel for rel, _, _, _ in images]
    qrc += ["</qresource>", "</RCC>", ""]
    write_file(os.path.join(root, "timeline.qrc"), "\n".join(qrc).encode())


if __name__ == "__main__":
    main(sys.argv)
