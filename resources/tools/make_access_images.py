#!/usr/bin/env python3
"""Draws the pictures of the door access page and writes resources/access.qrc.

Pictures (relative to the resources folder), light grey at rest and blue
#62A8F6 when active:
  pic/button/open_door_normal.png, open_door_active.png    24x24 door ajar
  pic/button/close_door_normal.png, close_door_active.png  24x24 door shut
  pic/button/action_open_*.png, action_close_*.png          20x20 row buttons
  pic/button/visitor_detail_normal.png, _active.png         16x16 detail icon
  pic/button/right_transfer_normal.png, left_transfer_normal.png
                                                            60x24 door moves
  pic/button/visitor_entry_normal.png, _active.png          24x24 person signing in
  pic/button/visitor_sigout_normal.png, _active.png         24x24 person signing out
  pic/button/visitor_status_normal.png, _active.png         16x16 delivery state

The status pictures (status_open/close), the face placeholder and the export
icons exist already. Python 3 standard library only; deterministic output.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import (circle, coverage, coverage_rgba, dist_to_segment, draw_layers, poly, rect,  # noqa: E402
                         write_png, write_qrc)

LIGHT = (0xC8, 0xCE, 0xD6)
BLUE = (0x62, 0xA8, 0xF6)


def door_open(c):
    # frame, a door leaf swung open, its knob
    return [(rect(4, 3, 6, 21), c), (rect(4, 19, 20, 21), c), (rect(18, 3, 20, 21), c), (rect(4, 3, 20, 5), c),
            (poly((6, 5), (13, 7.5), (13, 21), (6, 19)), c), (circle(11.5, 14, 1), (0x2B, 0x31, 0x3B))]


def door_closed(c):
    return [(rect(4, 3, 20, 21, 1), c), (rect(6, 5, 18, 19), (0x2B, 0x31, 0x3B)), (rect(7, 6, 17, 19), c),
            (circle(15, 13, 1.2), (0x2B, 0x31, 0x3B))]


def detail(c):
    # a sheet with three text lines and a folded corner
    dark = (0x2B, 0x31, 0x3B)
    return [(poly((4, 2), (15, 2), (20, 7), (20, 22), (4, 22)), c), (poly((15, 2), (15, 7), (20, 7)), dark),
            (rect(7, 10, 17, 11.6), dark), (rect(7, 14, 17, 15.6), dark), (rect(7, 18, 14, 19.6), dark)]


def transfer_arrow(to_right, width=60, height=24):
    """A shaft with an open head, pointing right (into the group) or left."""
    cy = height / 2

    def inside(x, y):
        if not to_right:
            x = width - x
        tip = width - 16.0
        return (dist_to_segment(x, y, 16.0, cy, tip, cy) <= 1.5
                or dist_to_segment(x, y, tip - 7, cy - 7, tip, cy) <= 1.5
                or dist_to_segment(x, y, tip - 7, cy + 7, tip, cy) <= 1.5)
    return coverage_rgba(coverage(width, height, inside), LIGHT)


def transfer_pictures():
    return {"pic/button/right_transfer_normal.png": (60, 24, transfer_arrow(True)),
            "pic/button/left_transfer_normal.png": (60, 24, transfer_arrow(False))}
def person(c, arrow_in):
    # head, shoulders and an arrow into (or out of) a door bar
    dark = (0x2B, 0x31, 0x3B)
    layers = [(circle(9, 7, 3.5), c), (poly((3, 21), (3, 16), (6, 12.5), (12, 12.5), (15, 16), (15, 21)), c),
              (rect(20, 3, 22, 21), c)]
    if arrow_in:
        layers.append((poly((14, 9), (18, 12), (14, 15)), c))
    else:
        layers.append((poly((18, 9), (14, 12), (18, 15)), c))
    layers.append((rect(10.5, 16, 12, 19), dark))
    return layers


def status(c):
    # a sheet with a tick
    dark = (0x2B, 0x31, 0x3B)
    return [(rect(4, 3, 20, 22, 1), c), (poly((7, 13), (9.5, 11), (11.5, 14), (16.5, 8), (18.5, 10), (11.5, 18)), dark)]


def pictures():
    out = {}
    for name, glyph in (("open_door", door_open), ("close_door", door_closed)):
        out["pic/button/%s_normal.png" % name] = (24, 24, draw_layers(glyph(LIGHT), 24, 24))
        out["pic/button/%s_active.png" % name] = (24, 24, draw_layers(glyph(BLUE), 24, 24))
    for name, glyph in (("action_open", door_open), ("action_close", door_closed)):
        out["pic/button/%s_normal.png" % name] = (20, 20, draw_layers(glyph(LIGHT), 20, 24))
        out["pic/button/%s_active.png" % name] = (20, 20, draw_layers(glyph(BLUE), 20, 24))
    out["pic/button/visitor_detail_normal.png"] = (16, 16, draw_layers(detail(LIGHT), 16, 24))
    out["pic/button/visitor_detail_active.png"] = (16, 16, draw_layers(detail(BLUE), 16, 24))
    out.update(transfer_pictures())
    for name, arrow_in in (("visitor_entry", True), ("visitor_sigout", False)):
        out["pic/button/%s_normal.png" % name] = (24, 24, draw_layers(person(LIGHT, arrow_in), 24, 24))
        out["pic/button/%s_active.png" % name] = (24, 24, draw_layers(person(BLUE, arrow_in), 24, 24))
    out["pic/button/visitor_status_normal.png"] = (16, 16, draw_layers(status(LIGHT), 16, 24))
    out["pic/button/visitor_status_active.png"] = (16, 16, draw_layers(status(BLUE), 16, 24))
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(HERE)
    files = []
    for rel, (width, height, rgba) in sorted(pictures().items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, width, height, rgba)
        files.append(rel)
    write_qrc(os.path.join(root, "access.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
