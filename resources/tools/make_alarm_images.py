#!/usr/bin/env python3
"""Draws the pictures of the alarm history: the preview column's icons, the
snapshot viewer's failure picture and the buttons of its control strip, and
writes resources/alarm.qrc.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/button/picture_normal.png   16x16 a picture (the alarm has snapshots)
  pic/button/picture_active.png   16x16 the same, lit (hovered, none there)
  pic/button/nopicture.png        16x16 a greyed picture (no snapshots)
  pic/status/load_pic_fail.png    64x64 a broken picture
  pic/button/zoom_in.png, zoom_out.png, save.png          24x24
  pic/play_ctrl/prev_normal.png, full_screen.png          24x24
  pic/play_ctrl/zoom_in.png, zoom_out.png, save.png,
    restore_screen.png                                    40x40
  pic/bigbtn/prev_fullscreen.png, next_fullscreen.png     40x40

Python 3 standard library only; reuses the PNG writer of make_images.py.
The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import render_rgba, write_png, write_qrc  # noqa: E402

GREY = (190, 196, 204, 255)
BLUE = (98, 168, 246, 255)
DIM = (100, 106, 114, 255)
WHITE = (255, 255, 255, 255)


def seg(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    l2 = dx * dx + dy * dy or 1

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / l2))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (w / 2) ** 2
    return inside


def ring(cx, cy, r, w):
    return lambda x, y: abs(((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 - r) <= w / 2


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1, w):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        return x < x0 + w or x > x1 - w or y < y0 + w or y > y1 - w
    return inside


def tri(ax, ay, bx, by, cx, cy):
    def sign(px, py, qx, qy, rx, ry):
        return (px - rx) * (qy - ry) - (qx - rx) * (py - ry)

    def inside(x, y):
        d1, d2, d3 = sign(x, y, ax, ay, bx, by), sign(x, y, bx, by, cx, cy), sign(x, y, cx, cy, ax, ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def draw(size, shapes, colour):
    s = size / 24.0

    def shade(x, y):
        return colour if any(f(x / s, y / s) for f in shapes) else None
    return render_rgba(size, shade)


def picture(broken=False):
    shapes = [box(3, 5, 21, 19, 1.6), tri(5, 17, 10, 10, 14, 17), tri(11, 17, 15, 12, 19, 17), disc(16, 9, 1.6)]
    if broken:
        shapes.append(seg(4, 21, 20, 3, 1.8))
    return shapes


def magnifier(plus):
    shapes = [ring(10, 10, 6, 1.8), seg(14.5, 14.5, 20, 20, 2.6), seg(7, 10, 13, 10, 1.6)]
    if plus:
        shapes.append(seg(10, 7, 10, 13, 1.6))
    return shapes


def floppy():
    return [box(4, 4, 20, 20, 1.6), box(8, 4, 16, 9, 1.4), box(7, 13, 17, 20, 1.4)]


def arrow_left():
    return [seg(15, 5, 8, 12, 2.4), seg(8, 12, 15, 19, 2.4)]


def arrow_right():
    return [seg(9, 5, 16, 12, 2.4), seg(16, 12, 9, 19, 2.4)]


def full_screen():
    return [seg(4, 4, 9, 4, 1.8), seg(4, 4, 4, 9, 1.8), seg(20, 4, 15, 4, 1.8), seg(20, 4, 20, 9, 1.8),
            seg(4, 20, 9, 20, 1.8), seg(4, 20, 4, 15, 1.8), seg(20, 20, 15, 20, 1.8), seg(20, 20, 20, 15, 1.8)]


def restore_screen():
    return [seg(9, 4, 9, 9, 1.8), seg(4, 9, 9, 9, 1.8), seg(15, 4, 15, 9, 1.8), seg(15, 9, 20, 9, 1.8),
            seg(9, 20, 9, 15, 1.8), seg(4, 15, 9, 15, 1.8), seg(15, 20, 15, 15, 1.8), seg(15, 15, 20, 15, 1.8)]


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = []

    def save(rel, size, shapes, colour):
        write_png(os.path.join(root, rel), size, size, draw(size, shapes, colour))
        files.append(rel)

    save("pic/button/picture_normal.png", 16, picture(), BLUE)
    save("pic/button/picture_active.png", 16, picture(), WHITE)
    save("pic/button/nopicture.png", 16, picture(), DIM)
    save("pic/status/load_pic_fail.png", 64, picture(True), DIM)
    save("pic/button/zoom_in.png", 24, magnifier(True), GREY)
    save("pic/button/zoom_out.png", 24, magnifier(False), GREY)
    save("pic/button/save.png", 24, floppy(), GREY)
    save("pic/play_ctrl/prev_normal.png", 24, arrow_left(), GREY)
    save("pic/play_ctrl/full_screen.png", 24, full_screen(), GREY)
    save("pic/play_ctrl/zoom_in.png", 40, magnifier(True), GREY)
    save("pic/play_ctrl/zoom_out.png", 40, magnifier(False), GREY)
    save("pic/play_ctrl/save.png", 40, floppy(), GREY)
    save("pic/play_ctrl/restore_screen.png", 40, restore_screen(), GREY)
    save("pic/bigbtn/prev_fullscreen.png", 40, arrow_left(), WHITE)
    save("pic/bigbtn/next_fullscreen.png", 40, arrow_right(), WHITE)

    write_qrc(os.path.join(root, "alarm.qrc"), sorted(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
