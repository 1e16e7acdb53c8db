#!/usr/bin/env python3
"""Draws the pictures of the face library pages that no other generator
makes, and writes resources/face.qrc.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/status/load_pic_fail_2.png          154x186 grey portrait placeholder
  pic/status/star.png                     8x8 red required-field mark
  pic/button/arm_normal.png               24x24 arm mark (shield)
  pic/button/arm_active.png
  pic/button/add_3_normal.png             24x24 tree button: new library
  pic/button/add_3_active.png
  pic/button/empty_nomal.png              24x24 tree button: clear all
  pic/button/empty_active.png
  pic/button/divide_normal.png            24x24 assign (arrow into a box)
  pic/button/divide_active.png
  pic/button/cancel_normal.png            24x24 remove (box with a minus)
  pic/button/cancel_active.png
  pic/button/download_normal.png          24x24 download (arrow onto a bar)
  pic/button/download_active.png
  pic/button/play_on_screen_normal.png    24x24 import (arrow into a screen)
  pic/button/play_on_screen_active.png
  pic/face/mode_table_normal.png          24x24 table mode (rows)
  pic/face/mode_table_active.png
  pic/face/mode_pic_normal.png            24x24 picture mode (tiles)
  pic/face/mode_pic_active.png
  pic/face/add_to_lib_normal.png          24x24 add a snapshot to a library (person, plus)
  pic/face/add_to_lib_active.png
  pic/face/enlarge_normal.png             24x24 enlarge a picture (corner arrows)
  pic/face/enlarge_active.png
  pic/face/close_normal.png               24x24 close the full-screen picture (cross)
  pic/face/close_active.png
  pic/face/hide_down_normal.png           40x10 hide the record area (chevron down)
  pic/face/show_up_normal.png             40x10 show it again (chevron up)

Normal glyphs are grey-blue, active glyphs the accent blue. Python 3
standard library only; reuses the drawing helpers of make_images.py. The
output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import (circle, draw_layers, poly, rect, render_rgba, ring,  # noqa: E402
                         seg, write_png, write_qrc)

NORMAL = (0x6B, 0x7A, 0x8F)
ACTIVE = (0x50, 0x98, 0xE0)


def glyph_add(c):
    return [(ring(12, 12, 9, 7.4), c), (rect(11.1, 7, 12.9, 17), c), (rect(7, 11.1, 17, 12.9), c)]


def glyph_empty(c):
    # A bin: lid, handle and a body with two slots cut out.
    body = rect(7, 8.5, 17, 19.5, 1.2)
    slots = lambda x, y: (9.8 <= x <= 10.9 or 13.1 <= x <= 14.2) and 10.5 <= y <= 17.5  # noqa: E731
    return [(rect(5, 6, 19, 7.6), c), (rect(10, 4, 14, 6), c),
            (lambda x, y: body(x, y) and not slots(x, y), c)]


def glyph_divide(c):
    box = lambda x, y: rect(4, 11, 20, 20, 1)(x, y) and not rect(5.6, 12.6, 18.4, 18.4)(x, y)  # noqa: E731
    return [(box, c), (seg(12, 3, 12, 13, 1.8), c), (poly((8, 10), (16, 10), (12, 15)), c)]


def glyph_cancel(c):
    box = lambda x, y: rect(4, 4, 20, 20, 2)(x, y) and not rect(5.6, 5.6, 18.4, 18.4, 1)(x, y)  # noqa: E731
    return [(box, c), (rect(8, 11.1, 16, 12.9), c)]


def glyph_download(c):
    return [(seg(12, 3, 12, 14, 1.8), c), (poly((7, 11), (17, 11), (12, 17)), c), (rect(5, 18.5, 19, 20.3), c)]


def glyph_import(c):
    screen = lambda x, y: rect(3, 4, 21, 17, 1)(x, y) and not rect(4.6, 5.6, 19.4, 15.4)(x, y)  # noqa: E731
    return [(screen, c), (rect(9, 18.5, 15, 20), c), (seg(7, 10.5, 13, 10.5, 1.8), c),
            (poly((12, 7), (12, 14), (16.5, 10.5)), c)]


def glyph_arm(c):
    shield = poly((12, 2.5), (20, 5.5), (19, 14), (12, 21.5), (5, 14), (4, 5.5))
    tick = lambda x, y: seg(8.2, 11.8, 11, 14.8, 1.9)(x, y) or seg(11, 14.8, 16, 8.6, 1.9)(x, y)  # noqa: E731
    return [(shield, c), (tick, (255, 255, 255))]


def glyph_table(c):
    rows = []
    for y in (5, 10.5, 16):
        rows += [(rect(4, y, 6.5, y + 2.5), c), (rect(8.5, y, 20, y + 2.5), c)]
    return rows


def glyph_pic(c):
    return [(rect(x, y, x + 6.5, y + 6.5, 0.8), c) for x in (4.5, 13) for y in (4.5, 13)]


def glyph_add_to_lib(c):
    person = lambda x, y: circle(9, 8, 4)(x, y) or (((x - 9) / 7.0) ** 2 + ((y - 21) / 7.0) ** 2 <= 1.0 and y <= 20)  # noqa: E731
    return [(person, c), (rect(17, 9, 18.8, 19), c), (rect(13, 13.1, 22.8, 14.9), c)]


def glyph_enlarge(c):
    return [(seg(4, 4, 10, 10, 1.8), c), (poly((3, 3), (10, 3), (3, 10)), c),
            (seg(14, 14, 20, 20, 1.8), c), (poly((21, 21), (14, 21), (21, 14)), c)]


def glyph_close(c):
    return [(seg(6, 6, 18, 18, 2.2), c), (seg(18, 6, 6, 18, 2.2), c)]


def chevron(down, c):
    a, b = (3, 7) if down else (7, 3)
    return [(lambda x, y: seg(14, a, 20, b, 1.4)(x, y) or seg(20, b, 26, a, 1.4)(x, y), c)]


def star(size=8):
    pts = []
    import math
    for i in range(10):
        r = 3.9 if i % 2 == 0 else 1.7
        a = math.radians(-90 + 36 * i)
        pts.append((4 + r * math.cos(a), 4.2 + r * math.sin(a)))
    shape = poly(*pts)
    return render_rgba(size, lambda x, y: (0xE8, 0x3B, 0x3B, 255) if shape(x, y) else None)


def portrait_placeholder(width=154, height=186):
    bg, fg = (0xE9, 0xEC, 0xF0, 255), (0xB8, 0xC0, 0xCA, 255)
    head = circle(77, 72, 30)
    shoulders = lambda x, y: ((x - 77) / 58.0) ** 2 + ((y - 178) / 62.0) ** 2 <= 1.0  # noqa: E731
    cross = lambda x, y: seg(112, 18, 136, 42, 3)(x, y) or seg(136, 18, 112, 42, 3)(x, y)  # noqa: E731

    def shade(x, y):
        if cross(x, y):
            return (0xD0, 0x60, 0x60, 255)
        if head(x, y) or shoulders(x, y):
            return fg
        return bg
    return render_rgba(width, shade, samples=2, height=height)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = []

    def save(rel, width, height, rgba):
        write_png(os.path.join(root, rel), width, height, rgba)
        files.append(rel)

    for name, make in (("arm", glyph_arm), ("add_3", glyph_add), ("divide", glyph_divide),
                       ("cancel", glyph_cancel), ("download", glyph_download),
                       ("play_on_screen", glyph_import)):
        save("pic/button/%s_normal.png" % name, 24, 24, draw_layers(make(NORMAL if name != "arm" else ACTIVE), 24))
        save("pic/button/%s_active.png" % name, 24, 24,
             draw_layers(make(ACTIVE if name != "arm" else (0x2F, 0x7B, 0xC8)), 24))
    # The clear button's normal picture keeps its historical file name.
    save("pic/button/empty_nomal.png", 24, 24, draw_layers(glyph_empty(NORMAL), 24))
    save("pic/button/empty_active.png", 24, 24, draw_layers(glyph_empty(ACTIVE), 24))
    for name, make in (("table", glyph_table), ("pic", glyph_pic)):
        save("pic/face/mode_%s_normal.png" % name, 24, 24, draw_layers(make(NORMAL), 24))
        save("pic/face/mode_%s_active.png" % name, 24, 24, draw_layers(make((255, 255, 255)), 24))
    for name, make in (("add_to_lib", glyph_add_to_lib), ("enlarge", glyph_enlarge), ("close", glyph_close)):
        save("pic/face/%s_normal.png" % name, 24, 24, draw_layers(make((0xE6, 0xEA, 0xF0)), 24))
        save("pic/face/%s_active.png" % name, 24, 24, draw_layers(make(ACTIVE), 24))
    for name, down in (("hide_down", True), ("show_up", False)):
        save("pic/face/%s_normal.png" % name, 40, 10, draw_layers(chevron(down, NORMAL), 40, unit=40.0, height=10))
    save("pic/status/star.png", 8, 8, star())
    save("pic/status/load_pic_fail_2.png", 154, 186, portrait_placeholder())

    write_qrc(os.path.join(root, "face.qrc"), sorted(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
