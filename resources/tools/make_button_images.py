#!/usr/bin/env python3
"""Draws the button and status pictures that the forms name beside the
existing ones, and writes resources/button.qrc.

Pictures (relative to the resources folder), in the colours of their
neighbours: grey #999999 at rest, blue #68A6ED when active, dark grey when
disabled, light #D8E0EA for the 24 pixel row buttons:
  pic/button/del_active.png           16x16 bin, active (beside del_normal.png)
  pic/button/detail_normal.png        16x16 list sheet (beside detail_active.png)
  pic/button/acknowledge_normal.png   12x8 tick (beside acknowledge_active.png)
  pic/button/export_normal.png, export_active.png  16x16 arrow out of a tray
  pic/button/add_disabled.png         24x24 plus, disabled (beside add_normal.png)
  pic/button/top.png, up.png, down.png, bottom.png  16x16 arrows of the PTZ
                                      route list (beside the "_hover" ones)
  pic/button/refresh_dev.png          24x24 circular arrow of a device row
  pic/button/refresh_dev_wait.png     24x24 three dots while it refreshes
  pic/plan/copy.png                   16x16 two sheets
  pic/status/status_open.png, status_close.png  16x16 open ring, closed disc
  pic/bigbtn/no_facepic.png           174x120 "no picture" placeholder
  png/del.png                         16x16 cross

Each picture is built from the flat shapes of make_images.py rendered with
4x4 supersampling. Python 3 standard library only; deterministic output.
Run without arguments (writes beside this folder) or with the resources
folder as the argument.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import HOLE, arc, circle, draw_layers, poly, rect, ring, seg, write_png, write_qrc  # noqa: E402

GREY = (0x99, 0x99, 0x99)
BLUE = (0x68, 0xA6, 0xED)
DISABLED = (0x55, 0x59, 0x60)
LIGHT = (0xD8, 0xE0, 0xEA)
GREEN = (0x2E, 0xCC, 0x71)
RED = (0xE8, 0x4A, 0x4A)
PANEL = (0x2B, 0x31, 0x3B)
PANEL_EDGE = (0x3A, 0x42, 0x50)


def draw(layers, width, height=None, unit=None):
    """Layers (shape, colour), topmost last, in a box of unit x unit (the
    width by default) scaled to width x height pixels; HOLE cuts through."""
    return draw_layers(layers, width, unit or width, height)


# ------------------------------------------------------------- glyphs ------
# All in a 16-unit box unless said otherwise.

def bin_glyph(c):
    return [(rect(6, 1, 10, 2.6), c), (rect(2, 2.6, 14, 4.2), c), (rect(4, 5, 12, 14, 0.8), c),
            (rect(5.9, 6.5, 7.1, 12.2), HOLE), (rect(8.9, 6.5, 10.1, 12.2), HOLE)]


def list_glyph(c):
    layers = [(rect(2.5, 1.5, 13.5, 14.5, 1.0), c), (rect(3.8, 2.8, 12.2, 13.2), HOLE)]
    for y in (4.5, 7.5, 10.5):
        layers.append((rect(5.2, y, 10.8, y + 1.4), c))
    return layers


def export_glyph(c):
    # An arrow rising out of an open tray.
    return [(poly((8, 1), (12.5, 5.5), (9.2, 5.5), (9.2, 10), (6.8, 10), (6.8, 5.5), (3.5, 5.5)), c),
            (rect(2, 9, 3.6, 14.5), c), (rect(12.4, 9, 14, 14.5), c), (rect(2, 12.9, 14, 14.5), c)]


def arrow_glyph(direction, c):
    """"up", "down", "top" (up to a bar) or "bottom" (down to a bar)."""
    up = direction in ("up", "top")
    shaft = (rect(6.6, 7, 9.4, 14) if up else rect(6.6, 2, 9.4, 9))
    head = (poly((8, 2), (13.5, 8), (2.5, 8)) if up else poly((8, 14), (13.5, 8), (2.5, 8)))
    layers = [(shaft, c), (head, c)]
    if direction == "top":
        layers = [(rect(6.6, 8.5, 9.4, 15), c), (poly((8, 3.5), (13.5, 9.5), (2.5, 9.5)), c),
                  (rect(2, 0.8, 14, 2.2), c)]
    elif direction == "bottom":
        layers = [(rect(6.6, 1, 9.4, 7.5), c), (poly((8, 12.5), (13.5, 6.5), (2.5, 6.5)), c),
                  (rect(2, 13.8, 14, 15.2), c)]
    return layers


def copy_glyph(c):
    return [(rect(1.5, 1.5, 10.5, 11.5, 1.0), c), (rect(2.8, 2.8, 9.2, 10.2), HOLE),
            (rect(5.5, 4.5, 14.5, 14.5, 1.0), c), (rect(6.8, 5.8, 13.2, 13.2), HOLE)]


def cross_glyph(c):
    return [(seg(3, 3, 13, 13, 2.2), c), (seg(13, 3, 3, 13, 2.2), c)]


def plus_glyph(c):
    # The 24-unit plus of add_normal.png: two 4 unit bars across 14 units.
    return [(rect(10, 5, 14, 19), c), (rect(5, 10, 19, 14), c)]


def refresh_glyph(c):
    # 24 units: a ring open at the top right with an arrow head there.
    return [(arc(12, 12, 7, 2.6, 310, 250), c), (poly((11.5, 1.5), (21, 4), (15, 11)), c)]


def wait_glyph(c):
    # 24 units: three dots.
    return [(circle(x, 12, 1.9), c) for x in (6, 12, 18)]


def tick_shade(c):
    # 12 x 8 pixels: the tick of acknowledge_active.png.
    return [(seg(1.2, 4.2, 4.4, 7.0, 1.8), c), (seg(4.4, 7.0, 10.8, 1.0, 1.8), c)]


def no_picture(width=174, height=120):
    # A framed landscape (a hill and a sun) on the panel colour.
    cx, cy = width / 2, height / 2
    layers = [(rect(0, 0, width, height), PANEL),
              (rect(cx - 30, cy - 22, cx + 30, cy + 22, 3), PANEL_EDGE),
              (rect(cx - 26, cy - 18, cx + 26, cy + 18), PANEL),
              (poly((cx - 24, cy + 16), (cx - 8, cy - 4), (cx + 4, cy + 8), (cx + 12, cy + 1), (cx + 24, cy + 16)),
               GREY),
              (circle(cx + 13, cy - 8, 4.5), GREY)]
    return draw(layers, width, height)


# -------------------------------------------------------------- table ------

def pictures():
    """(relative path, width, height, rgba) of every picture."""
    out = []

    def add(rel, layers, size, unit=16):
        out.append((rel, size, size, draw(layers, size, unit=unit)))

    add("pic/button/del_active.png", bin_glyph(BLUE), 16)
    add("pic/button/detail_normal.png", list_glyph(GREY), 16)
    out.append(("pic/button/acknowledge_normal.png", 12, 8, draw(tick_shade(GREY), 12, 8)))
    add("pic/button/export_normal.png", export_glyph(GREY), 16)
    add("pic/button/export_active.png", export_glyph(BLUE), 16)
    add("pic/button/add_disabled.png", plus_glyph(DISABLED), 24, unit=24)
    for name in ("top", "up", "down", "bottom"):
        add("pic/button/%s.png" % name, arrow_glyph(name, GREY), 16)
    add("pic/button/refresh_dev.png", refresh_glyph(LIGHT), 24, unit=24)
    add("pic/button/refresh_dev_wait.png", wait_glyph(GREY), 24, unit=24)
    add("pic/plan/copy.png", copy_glyph(GREY), 16)
    add("pic/status/status_open.png", [(ring(8, 8, 6, 3.6), GREEN)], 16)
    add("pic/status/status_close.png", [(circle(8, 8, 6), RED)], 16)
    out.append(("pic/bigbtn/no_facepic.png", 174, 120, no_picture()))
    add("png/del.png", cross_glyph(GREY), 16)
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(HERE, ".."))
    files = []
    for rel, width, height, rgba in pictures():
        write_png(os.path.join(root, rel), width, height, rgba)
        files.append(rel)
    write_qrc(os.path.join(root, "button.qrc"), sorted(files))
    print("%d pictures" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
