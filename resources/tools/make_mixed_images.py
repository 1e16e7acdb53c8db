#!/usr/bin/env python3
"""Draws the placeholders of the mixed-traffic views (shown when a snapshot
carries no picture or one that does not decode), and writes
resources/mixed.qrc.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/status/person_unidentified_snap.png         100x100 a person outline
                                                  with a question mark
  pic/status/nonmotorvehicle_unidentified_snap.png 100x100 a bicycle outline
                                                  with a question mark

The vehicle placeholders come from make_vehicle_images.py.

Python 3 standard library only; reuses the drawing helpers of
make_images.py. The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import (circle, draw_layers, poly, rect, ring, seg,  # noqa: E402
                         write_png, write_qrc)

BODY = (0x9A, 0xA4, 0xB0)
DARK = (0x6E, 0x78, 0x86)
MARK = (0xF2, 0xF4, 0xF7)
CARD = (0xDC, 0xE0, 0xE6)


def question(cx, cy, r):
    """A question mark centred near (cx, cy), r its hook's radius (24-unit box)."""
    hook = lambda x, y: ring(cx, cy - r * 0.4, r, r * 0.55)(x, y) and not (  # noqa: E731
        y > cy - r * 0.4 and x < cx)
    stem = rect(cx - r * 0.22, cy - r * 0.2, cx + r * 0.22, cy + r * 0.7)
    dot = circle(cx, cy + r * 1.25, r * 0.26)
    return lambda x, y: hook(x, y) or stem(x, y) or dot(x, y)


def person_layers():
    head = circle(12, 6.2, 3.4)
    torso = rect(7, 10.5, 17, 19.5, 2.5)
    legs = lambda x, y: rect(8.2, 18, 11.4, 23.2, 1)(x, y) or rect(12.6, 18, 15.8, 23.2, 1)(x, y)  # noqa: E731
    return [(legs, DARK), (torso, BODY), (head, BODY), (question(12, 14.2, 2.3), MARK)]


def bicycle_layers():
    wheels = lambda x, y: ring(6, 16, 4.4, 3.4)(x, y) or ring(18, 16, 4.4, 3.4)(x, y)  # noqa: E731
    frame = lambda x, y: (seg(6, 16, 10.5, 9.5, 1.3)(x, y) or seg(10.5, 9.5, 16.5, 9.5, 1.3)(x, y)  # noqa: E731
                          or seg(16.5, 9.5, 18, 16, 1.3)(x, y) or seg(12, 16, 10.5, 9.5, 1.3)(x, y)
                          or seg(6, 16, 12, 16, 1.3)(x, y) or seg(12, 16, 16.5, 9.5, 1.3)(x, y))
    seat = rect(8.8, 7.6, 12.2, 8.8, 0.5)
    bar = seg(15.5, 7.2, 18.5, 7.2, 1.2)
    stem = seg(16.5, 9.5, 17, 7.2, 1.2)
    return [(wheels, DARK), (frame, BODY), (seat, DARK), (bar, DARK), (stem, BODY),
            (circle(12, 4.2, 2.6), BODY), (question(12, 3.9, 1.5), MARK)]


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = []

    def save(rel, width, height, rgba):
        write_png(os.path.join(root, rel), width, height, rgba)
        files.append(rel)

    save("pic/status/person_unidentified_snap.png", 100, 100, draw_layers(person_layers(), 100))
    save("pic/status/nonmotorvehicle_unidentified_snap.png", 100, 100, draw_layers(bicycle_layers(), 100))
    write_qrc(os.path.join(root, "mixed.qrc"), sorted(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
