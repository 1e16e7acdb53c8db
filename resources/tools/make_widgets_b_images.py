#!/usr/bin/env python3
"""Draws the drop-down arrows of the image buttons.

Writes, relative to the resources folder (or the folder given as the only
argument):
  picwhite/button/pull_down.png  24x24 white arrow pointing down (list open)
  picwhite/button/pull_up.png    24x24 white arrow pointing up (list closed)

Python 3 standard library only; reuses the PNG writer of make_images.py.
The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import inside_rounded_triangle, render_rgba, write_png  # noqa: E402

SIZE = 24
WHITE = (255, 255, 255, 255)


def arrow(pointing_down, size=SIZE):
    # A wide triangle in the middle of the square, 12 px wide and 7 px high.
    cx, cy = size / 2, size / 2
    tip_y = cy + 3.5 if pointing_down else cy - 3.5
    base_y = cy - 3.5 if pointing_down else cy + 3.5
    pts = ((cx - 6.0, base_y), (cx + 6.0, base_y), (cx, tip_y))

    def shade(x, y):
        return WHITE if inside_rounded_triangle(x, y, pts) else None
    return render_rgba(size, shade)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "picwhite", "button")
    write_png(os.path.join(out, "pull_down.png"), SIZE, SIZE, arrow(True))
    write_png(os.path.join(out, "pull_up.png"), SIZE, SIZE, arrow(False))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
