#!/usr/bin/env python3
"""Draws the pictures of the e-map page and writes resources/emap.qrc.

Pictures (relative to the resources folder):
  pic/status/alarm_dot.png      10x10 red alarm dot of a blinking map element
  pic/status/map_offline.png    24x24 overlay of an offline spot: a grey
                                badge with a slash in the lower right corner
  pic/minibtn/hot_area.png      24x24 hot zone: a folded map sheet
  pic/minibtn/hot_point.png     24x24 hot spot: a map pin
  pic/minibtn/left.png          12x24 arrow of the folded eagle-eye panel
  pic/minibtn/right.png         12x24 arrow of the expanded eagle-eye panel
  pic/button/sel_*.png          24x24 "Select": a dashed selection frame
  pic/button/close_all_*.png    24x24 "Close All": stacked windows with a cross
  pic/button/clear_alarm_*.png  24x24 "Clear Alarm": a bell with a slash
  pic/minibtn/map_zoom_in_*.png, map_zoom_out_*.png, map_reset_*.png
                                24x24 zoom tools of the picture map: plus,
                                minus and a fit frame
  pic/button/add_area_*.png     24x24 "Add Hot Zone": a map sheet with a plus
  pic/minibtn/pic_manage.png    24x24 "Picture Management": stacked pictures
  pic/bigbtn/default_icon.png   11x11 mark of the user's default icon
  pic/bigbtn/add_pic_*.png      174x120 add tile of the picture library: a
                                framed area with a plus above the middle
  pic/bigbtn/add_icon_*.png     36x36 add tile of the icon library
Buttons come as _normal (grey) and _active (light blue); the add tiles also
as _press (darker blue).
  pic/status/load_map_fail.png  174x120 thumbnail of an unreadable map
                                picture (load_pic_fail_2.png is the face
                                library's portrait placeholder)

Python 3 standard library only; deterministic output. Run without arguments
(writes beside this folder) or with the resources folder as the argument.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import HOLE, circle, draw_layers, poly, rect, ring, seg, write_png, write_qrc  # noqa: E402

NORMAL = (0xB4, 0xBA, 0xC2)
ACTIVE = (0x62, 0xA8, 0xF6)
RED = (0xE8, 0x3A, 0x3A)
DARK_RED = (0xA8, 0x1E, 0x1E)
GREY = (0x6E, 0x73, 0x7A)
WHITE = (0xF2, 0xF4, 0xF7)
ZONE = (0x4C, 0xA3, 0xE8)
ZONE_DARK = (0x2C, 0x6F, 0xB0)
PIN = (0xF0, 0x8A, 0x24)


def g_alarm_dot():
    return [(circle(5, 5, 4.8), DARK_RED), (circle(5, 5, 3.8), RED), (circle(3.8, 3.8, 1.2), (0xFF, 0x9A, 0x9A))]


def g_map_offline():
    return [(circle(18, 18, 5.5), WHITE), (circle(18, 18, 4.6), GREY), (seg(15, 21, 21, 15, 1.6), WHITE)]


def g_hot_area():
    return [(poly((3, 6), (9, 4), (15, 6), (21, 4), (21, 18), (15, 20), (9, 18), (3, 20)), ZONE),
            (seg(9, 4.5, 9, 18, 1.2), ZONE_DARK), (seg(15, 6.5, 15, 19.5, 1.2), ZONE_DARK),
            (circle(12, 11, 2.2), WHITE)]


def g_hot_point():
    return [(circle(12, 9, 6.5), PIN), (poly((6.6, 12.5), (17.4, 12.5), (12, 21.5)), PIN),
            (circle(12, 9, 2.6), WHITE)]


def g_arrow(left):
    if left:
        return [(poly((8.5, 7), (8.5, 17), (3.5, 12)), NORMAL)]
    return [(poly((3.5, 7), (3.5, 17), (8.5, 12)), NORMAL)]


def g_sel(c):
    layers = []
    for x in (4, 9, 14):
        layers.append((rect(x, 4, x + 3, 5.5), c))
        layers.append((rect(x, 18.5, x + 3, 20), c))
    for y in (4, 9, 14):
        layers.append((rect(4, y, 5.5, y + 3), c))
        layers.append((rect(18.5, y, 20, y + 3), c))
    layers.append((poly((11, 10), (20, 14), (16, 15.5), (19, 20), (17.5, 21), (14.5, 16.5), (11.5, 19.5)), c))
    return layers


def g_close_all(c):
    return [(rect(7, 3, 21, 14, 1.5), c), (rect(8.5, 5.5, 19.5, 12.5), HOLE),
            (rect(3, 8, 17, 19, 1.5), c), (rect(4.5, 10.5, 15.5, 17.5), HOLE),
            (circle(17, 17, 5.2), c), (seg(14.8, 14.8, 19.2, 19.2, 1.5), HOLE), (seg(19.2, 14.8, 14.8, 19.2, 1.5), HOLE)]


def g_clear_alarm(c):
    return [(poly((6, 17), (7.5, 14), (7.5, 9.5), (9.5, 6), (14.5, 6), (16.5, 9.5), (16.5, 14), (18, 17)), c),
            (rect(11, 3.5, 13, 6), c), (circle(12, 19, 2), c), (ring(12, 12, 10.5, 9), c),
            (seg(5, 19, 19, 5, 1.8), c)]


def g_zoom(c, plus):
    layers = [(circle(12, 12, 10), (0x2B, 0x31, 0x3B)), (ring(12, 12, 10, 8.8), c), (rect(7, 11, 17, 13), c)]
    if plus:
        layers.append((rect(11, 7, 13, 17), c))
    return layers


def g_reset(c):
    layers = [(circle(12, 12, 10), (0x2B, 0x31, 0x3B)), (ring(12, 12, 10, 8.8), c)]
    for (x, y, dx, dy) in ((7, 7, 1, 1), (17, 7, -1, 1), (7, 17, 1, -1), (17, 17, -1, -1)):
        layers.append((seg(x, y, x + 3 * dx, y, 1.5), c))
        layers.append((seg(x, y, x, y + 3 * dy, 1.5), c))
    return layers


PRESS = (0x3A, 0x82, 0xD6)
PANEL = (0x2B, 0x31, 0x3B)


def g_add_area(c):
    return [(poly((2, 6), (7, 4), (12, 6), (17, 4), (17, 12), (12, 14), (7, 12), (2, 14)), c),
            (seg(7, 4.5, 7, 12, 1.0), HOLE), (seg(12, 6.5, 12, 13.5, 1.0), HOLE),
            (circle(17, 17, 6), c), (rect(13.5, 16.2, 20.5, 17.8), HOLE), (rect(16.2, 13.5, 17.8, 20.5), HOLE)]


def g_pic_manage():
    return [(rect(7, 3, 22, 15, 1.5), NORMAL), (rect(8.5, 4.5, 20.5, 13.5), HOLE),
            (rect(2, 8, 17, 21, 1.5), ACTIVE), (rect(3.5, 9.5, 15.5, 19.5), HOLE),
            (poly((4.5, 18.5), (8.5, 13), (11, 16), (12.5, 14.5), (14.5, 18.5)), ACTIVE),
            (circle(12, 12, 1.3), ACTIVE)]


def g_default_mark():
    return [(circle(5.5, 5.5, 5.4), (0xF0, 0x8A, 0x24)),
            (seg(2.8, 5.8, 4.8, 7.8, 1.4), WHITE), (seg(4.6, 7.8, 8.4, 3.6, 1.4), WHITE)]


def g_add_tile(c, w, h, plus, bar, border):
    cx, cy = w / 2.0, h * 0.36
    return [(rect(0, 0, w, h, 3), c), (rect(border, border, w - border, h - border, 2), PANEL),
            (rect(cx - plus, cy - bar / 2.0, cx + plus, cy + bar / 2.0), c),
            (rect(cx - bar / 2.0, cy - plus, cx + bar / 2.0, cy + plus), c)]


def g_load_fail():
    bg = (0x3A, 0x40, 0x4A)
    return [(rect(0, 0, 174, 120), bg),
            (rect(62, 30, 112, 80, 3), NORMAL), (rect(65, 33, 109, 77), bg),
            (poly((67, 75), (80, 55), (89, 66), (95, 59), (107, 75)), NORMAL), (circle(99, 44, 4.5), NORMAL),
            (seg(60, 88, 114, 24, 4), RED)]


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(HERE, ".."))
    files = []

    def out(rel, layers, width, height=None, unit=24.0):
        height = height or width
        write_png(os.path.join(root, rel), width, height,
                  draw_layers(layers, width, unit, height if height != width else None))
        files.append(rel)

    out("pic/status/alarm_dot.png", g_alarm_dot(), 10, unit=10.0)
    out("pic/status/map_offline.png", g_map_offline(), 24)
    out("pic/minibtn/hot_area.png", g_hot_area(), 24)
    out("pic/minibtn/hot_point.png", g_hot_point(), 24)
    out("pic/minibtn/left.png", g_arrow(True), 12, 24, unit=12.0)
    out("pic/minibtn/right.png", g_arrow(False), 12, 24, unit=12.0)
    for name, glyph in (("sel", g_sel), ("close_all", g_close_all), ("clear_alarm", g_clear_alarm)):
        out("pic/button/%s_normal.png" % name, glyph(NORMAL), 24)
        out("pic/button/%s_active.png" % name, glyph(ACTIVE), 24)

    for state, c in (("normal", NORMAL), ("active", ACTIVE)):
        out("pic/minibtn/map_zoom_in_%s.png" % state, g_zoom(c, True), 24)
        out("pic/minibtn/map_zoom_out_%s.png" % state, g_zoom(c, False), 24)
        out("pic/minibtn/map_reset_%s.png" % state, g_reset(c), 24)

    for state, c in (("normal", NORMAL), ("active", ACTIVE)):
        out("pic/button/add_area_%s.png" % state, g_add_area(c), 24)
    out("pic/minibtn/pic_manage.png", g_pic_manage(), 24)
    out("pic/bigbtn/default_icon.png", g_default_mark(), 11, unit=11.0)
    for state, c in (("normal", NORMAL), ("active", ACTIVE), ("press", PRESS)):
        out("pic/bigbtn/add_pic_%s.png" % state, g_add_tile(c, 174, 120, 16, 4, 1.5), 174, 120, unit=174.0)
        out("pic/bigbtn/add_icon_%s.png" % state, g_add_tile(c, 36, 36, 8, 2.4, 1.2), 36, unit=36.0)

    out("pic/status/load_map_fail.png", g_load_fail(), 174, 120, unit=174.0)

    write_qrc(os.path.join(root, "emap.qrc"), sorted(files))
    print("%d pictures" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
