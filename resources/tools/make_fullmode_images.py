#!/usr/bin/env python3
"""Draws the pictures of the direct device login lists.

Writes, relative to the resources folder:
  pic/status/status_online.png     8x8 green state dot
  pic/status/status_offline.png    8x8 grey state dot
  pic/button/acknowledge_active.png 12x8 tick on the current device
and fullmode.qrc listing them.

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import coverage, coverage_rgba, dist_to_segment, write_png, write_qrc  # noqa: E402

RES_ROOT = os.path.normpath(os.path.join(HERE, ".."))


def dot(px, py):
    return math.hypot(px - 4.0, py - 4.0) <= 3.6


def tick(px, py):
    return (dist_to_segment(px, py, 1.5, 4.0, 4.5, 6.8) <= 1.0
            or dist_to_segment(px, py, 4.5, 6.8, 10.5, 1.2) <= 1.0)


def main(argv):
    root = argv[1] if len(argv) > 1 else RES_ROOT
    files = []
    for rel, w, h, shape, colour in (
            ("pic/status/status_online.png", 8, 8, dot, (0x3C, 0xC8, 0x5A)),
            ("pic/status/status_offline.png", 8, 8, dot, (0x8A, 0x90, 0x99)),
            ("pic/button/acknowledge_active.png", 12, 8, tick, (0x4F, 0xA3, 0xF7))):
        write_png(os.path.join(root, rel), w, h, coverage_rgba(coverage(w, h, shape), colour))
        files.append(rel)
    write_qrc(os.path.join(root, "fullmode.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
