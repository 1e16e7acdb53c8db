#!/usr/bin/env python3
"""Draws the side-panel collapse arrows and the password eye.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/button/pull_down.png  24x24 grey arrow pointing down (panel open)
  pic/button/pull_up.png    24x24 grey arrow pointing up (panel closed)
  pic/button/OpenEye.png    20x20 open eye (password shown)
  pic/button/CloseEye.png   20x20 closed eye (password hidden)

Python 3 standard library only; reuses the PNG writer of make_images.py and
the arrow of make_widgets_b_images.py.
The output is deterministic.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import render_rgba, write_png  # noqa: E402
from make_widgets_b_images import arrow as white_arrow  # noqa: E402

ARROW_SIZE = 24
EYE_SIZE = 20
GREY = (176, 182, 190, 255)
EYE = (120, 128, 138, 255)


def arrow(pointing_down):
    """The drop-down arrow of the image buttons, in grey instead of white."""
    pixels = bytearray(white_arrow(pointing_down, ARROW_SIZE))
    for i in range(0, len(pixels), 4):
        if pixels[i + 3]:
            pixels[i:i + 3] = bytes(GREY[:3])
    return bytes(pixels)


def lid_y(x, cx, half_width, height, upper):
    """The lid curve: a parabola through both eye corners."""
    t = (x - cx) / half_width
    if abs(t) > 1:
        return None
    off = height * (1 - t * t)
    return -off if upper else off


def eye(open_, size=EYE_SIZE):
    cx, cy = size / 2, size / 2
    half_width, height, stroke = 8.0, 5.5, 0.75

    def near_lid(x, y, upper):
        d = lid_y(x, cx, half_width, height, upper)
        return d is not None and abs((y - cy) - d) <= stroke

    def shade(x, y):
        if open_:
            if near_lid(x, y, True) or near_lid(x, y, False):
                return EYE
            if math.hypot(x - cx, y - cy) <= 2.6:
                return EYE
            return None
        # Closed: the lower lid with four short lashes under it.
        if near_lid(x, y, False) and y >= cy - 0.5:
            return EYE
        for t in (-0.75, -0.25, 0.25, 0.75):
            lx = cx + t * half_width
            ly = cy + height * (1 - t * t)
            # A lash leaves the lid downwards, leaning outwards.
            dx, dy = t * 0.9, 2.6
            length = math.hypot(dx, dy)
            ux, uy = dx / length, dy / length
            px, py = x - lx, y - ly
            along = px * ux + py * uy
            across = abs(px * uy - py * ux)
            if 0 <= along <= length and across <= 0.6:
                return EYE
        return None
    return render_rgba(size, shade)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "pic", "button")
    write_png(os.path.join(out, "pull_down.png"), ARROW_SIZE, ARROW_SIZE, arrow(True))
    write_png(os.path.join(out, "pull_up.png"), ARROW_SIZE, ARROW_SIZE, arrow(False))
    write_png(os.path.join(out, "OpenEye.png"), EYE_SIZE, EYE_SIZE, eye(True))
    write_png(os.path.join(out, "CloseEye.png"), EYE_SIZE, EYE_SIZE, eye(False))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
