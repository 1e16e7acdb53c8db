#!/usr/bin/env python3
"""Draws the pictures of the playback control bar and the playback lists.

Writes, relative to the resources folder (or the folder given as the only
argument), and the resource list playback.qrc beside them:
  pic/playback/<name>_normal.png, _hover.png, _disable.png
                       24x24 bar buttons: snap_all, sync, normal_play,
                       back30s, forward30s, step_back, step_forward, pause,
                       download, full_screen, exit_full, smart_edit,
                       smart_all, smart_clear, lock_detail, edit_tag
  pic/playback/speed_minus.png, speed_plus.png   18x18 slider end marks
  pic/button/center_record.png, device_record.png, backup_record.png
                       24x24 source icons of recording rows
  pic/button/center_lock.png                     24x24 icon of lock rows
  pic/button/playback_tree_fold.png, playback_tree_unfold.png
                       12x12 fold arrows of channel rows

Python 3 standard library only; reuses the drawing helpers of make_images.py.
The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import (HOLE, arc, circle, draw_layers, poly, rect, ring, seg,  # noqa: E402
                         write_png, write_qrc)

NORMAL = (0xC8, 0xCE, 0xD6)
HOVER = (0xFF, 0xFF, 0xFF)
DISABLED = (0x5A, 0x63, 0x70)
ACCENT = (0xFF, 0x99, 0x33)
BLUE = (0x4D, 0x97, 0xE4)
GREEN = (0x7E, 0xC0, 0x36)
GREY = (0x99, 0x99, 0x99)


def tri(x0, y0, x1, y1, pointing_left):
    """A triangle in the box, pointing left or right."""
    if pointing_left:
        return poly((x1, y0), (x1, y1), (x0, (y0 + y1) / 2.0))
    return poly((x0, y0), (x0, y1), (x1, (y0 + y1) / 2.0))


def arrow_head(x, y, pointing_left):
    return tri(x - 3 if pointing_left else x, y - 3, x if pointing_left else x + 3, y + 3, pointing_left)


GLYPHS = {
    "snap_all": [rect(4, 8, 20, 19, 1.5), (rect(9, 5, 15, 8.5, 1)), (ring(12, 13.5, 3.6, 2.2), HOLE)],
    "sync": [arc(12, 12, 7, 2, 200, 340), arc(12, 12, 7, 2, 20, 160), arrow_head(18.8, 10, False),
             arrow_head(5.2, 14, True)],
    "normal_play": [tri(8, 6, 17, 18, False)],
    "back30s": [tri(3, 7, 11, 17, True), tri(11, 7, 19, 17, True)],
    "forward30s": [tri(5, 7, 13, 17, False), tri(13, 7, 21, 17, False)],
    "step_back": [rect(5, 7, 7.5, 17), tri(9, 7, 18, 17, True)],
    "step_forward": [tri(6, 7, 15, 17, False), rect(16.5, 7, 19, 17)],
    "pause": [rect(7, 6, 10.5, 18, 0.8), rect(13.5, 6, 17, 18, 0.8)],
    "download": [rect(10.5, 4, 13.5, 13), poly((6.5, 11), (17.5, 11), (12, 17)), rect(5, 18.5, 19, 20.5)],
    "full_screen": [seg(4, 4, 9, 4, 2), seg(4, 4, 4, 9, 2), seg(15, 4, 20, 4, 2), seg(20, 4, 20, 9, 2),
                    seg(4, 20, 9, 20, 2), seg(4, 15, 4, 20, 2), seg(15, 20, 20, 20, 2), seg(20, 15, 20, 20, 2)],
    "exit_full": [seg(4, 9, 9, 9, 2), seg(9, 4, 9, 9, 2), seg(15, 9, 20, 9, 2), seg(15, 4, 15, 9, 2),
                  seg(4, 15, 9, 15, 2), seg(9, 15, 9, 20, 2), seg(15, 15, 20, 15, 2), seg(15, 15, 15, 20, 2)],
    "smart_edit": [rect(4, 4, 20, 20), (rect(5.5, 5.5, 18.5, 18.5), HOLE), seg(8, 16, 16.5, 7.5, 2.4),
                   poly((6.5, 17.5), (7.3, 14.7), (9.3, 16.7))],
    "smart_all": [rect(4, 4, 11.3, 11.3), rect(12.7, 4, 20, 11.3), rect(4, 12.7, 11.3, 20),
                  rect(12.7, 12.7, 20, 20)],
    "smart_clear": [rect(4, 4, 20, 20), (rect(5.5, 5.5, 18.5, 18.5), HOLE), seg(8, 8, 16, 16, 2),
                    seg(16, 8, 8, 16, 2)],
    "lock_detail": [rect(5, 4, 19, 20, 1.5), (rect(6.5, 5.5, 17.5, 18.5), HOLE), rect(8.5, 8, 15.5, 9.5),
                    rect(8.5, 11.5, 15.5, 13), rect(8.5, 15, 13, 16.5)],
    "edit_tag": [seg(6, 18, 16.5, 7.5, 3), poly((4.5, 19.5), (5.3, 15.9), (8.1, 18.7)), rect(13, 19, 20, 20.5)],
}


def glyph(name, colour):
    layers = []
    for item in GLYPHS[name]:
        if isinstance(item, tuple):
            layers.append(item)
        else:
            layers.append((item, colour))
    return draw_layers(layers, 24)


def mark(plus):
    layers = [(rect(4, 8, 14, 10), NORMAL)]
    if plus:
        layers.append((rect(8, 4, 10, 14), NORMAL))
    return draw_layers(layers, 18, unit=18.0)


def source_icon(kind):
    if kind == "center":
        layers = [(rect(5, 4, 19, 9, 1), BLUE), (rect(5, 10, 19, 15, 1), BLUE), (rect(5, 16, 19, 21, 1), BLUE),
                  (circle(16, 6.5, 1), HOLE), (circle(16, 12.5, 1), HOLE), (circle(16, 18.5, 1), HOLE)]
    elif kind == "device":
        layers = [(rect(3, 8, 21, 17, 1.5), GREEN), (rect(5, 11, 13, 13), HOLE), (circle(17.5, 12.5, 1.4), HOLE)]
    elif kind == "backup":
        layers = [(rect(5, 6, 19, 19), GREY), (circle(12, 6, 7), GREY), (circle(12, 19, 7), GREY),
                  (arc(12, 6, 7, 1.2, 0, 180), HOLE)]
    else:  # lock
        layers = [(arc(12, 10, 4.5, 2.2, 180, 360), ACCENT), (rect(7.5, 9, 9.6, 12), ACCENT),
                  (rect(14.4, 9, 16.5, 12), ACCENT), (rect(5.5, 11.5, 18.5, 21, 1.5), ACCENT),
                  (rect(11, 14.5, 13, 18.5), HOLE)]
    return draw_layers(layers, 24)


def fold(expanded):
    if expanded:
        shape = poly((2, 3.5), (10, 3.5), (6, 8.5))
    else:
        shape = poly((3.5, 2), (3.5, 10), (8.5, 6))
    return draw_layers([(shape, NORMAL)], 12, unit=12.0)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    images = []
    for name in GLYPHS:
        for state, colour in (("normal", NORMAL), ("hover", HOVER), ("disable", DISABLED)):
            images.append(("pic/playback/%s_%s.png" % (name, state), 24, 24, glyph(name, colour)))
    images.append(("pic/playback/sync_active.png", 24, 24, glyph("sync", ACCENT)))
    images.append(("pic/playback/speed_minus.png", 18, 18, mark(False)))
    images.append(("pic/playback/speed_plus.png", 18, 18, mark(True)))
    for kind in ("center", "device", "backup"):
        images.append(("pic/button/%s_record.png" % kind, 24, 24, source_icon(kind)))
    images.append(("pic/button/center_lock.png", 24, 24, source_icon("lock")))
    images.append(("pic/button/playback_tree_fold.png", 12, 12, fold(False)))
    images.append(("pic/button/playback_tree_unfold.png", 12, 12, fold(True)))
    for rel, w, h, rgba in images:
        write_png(os.path.join(root, rel), w, h, rgba)
    write_qrc(os.path.join(root, "playback.qrc"), [rel for rel, _, _, _ in images])


if __name__ == "__main__":
    main(sys.argv)
