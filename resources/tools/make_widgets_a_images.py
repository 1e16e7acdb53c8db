#!/usr/bin/env python3
"""Draws the pictures of the paging bar, the picture viewer and the calendar.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/paging/first.png, prev.png, next.png, last.png            16x16, normal
  pic/paging/first_disable.png ... last_disable.png             16x16, dimmed
  pic/picture_viewer/prev.png, next.png                          64x64
  pic/picture_viewer/prev_hover.png, next_hover.png              64x64
  pic/calendar/prev.png, next.png                                16x16

Chevrons and bars on a transparent background, supersampled; Python 3
standard library only (the PNG writer of make_images.py). Deterministic.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import dist_to_segment, render_rgba, write_png  # noqa: E402


def chevron_segments(cx, cy, half_h, depth, pointing_left):
    """Two strokes meeting at the tip of a chevron."""
    tip_x = cx - depth / 2 if pointing_left else cx + depth / 2
    back_x = cx + depth / 2 if pointing_left else cx - depth / 2
    return [(back_x, cy - half_h, tip_x, cy), (tip_x, cy, back_x, cy + half_h)]


def strokes_icon(size, segments, width, colour):
    r, g, b, a = colour

    def shade(x, y):
        for seg in segments:
            if dist_to_segment(x, y, *seg) <= width / 2:
                return (r, g, b, a)
        return None
    return render_rgba(size, shade)


def paging_icon(kind, colour, size=16):
    """first: bar + chevron left; prev: chevron left; next/last mirrored."""
    c = size / 2.0
    left = kind in ("first", "prev")
    segs = []
    if kind in ("first", "last"):
        segs += chevron_segments(c + (1.5 if left else -1.5), c, 4.5, 4.5, left)
        bar_x = 3.5 if left else size - 3.5
        segs.append((bar_x, c - 4.5, bar_x, c + 4.5))
    else:
        segs += chevron_segments(c, c, 4.5, 4.5, left)
    return strokes_icon(size, segs, 2.0, colour)


def viewer_icon(pointing_left, disc_alpha, size=64):
    """A dark translucent disc with a white chevron."""
    c = (size - 1) / 2.0
    radius = size / 2.0 - 2
    segs = chevron_segments(c, c, 11, 11, pointing_left)

    def shade(x, y):
        for seg in segs:
            if dist_to_segment(x, y, *seg) <= 2.5:
                return (255, 255, 255, 235)
        if math.hypot(x - c, y - c) <= radius:
            return (20, 24, 30, disc_alpha)
        return None
    return render_rgba(size, shade)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    paging = os.path.join(root, "pic", "paging")
    viewer = os.path.join(root, "pic", "picture_viewer")
    calendar = os.path.join(root, "pic", "calendar")

    normal = (214, 220, 228, 255)
    dimmed = (110, 116, 124, 255)
    for kind in ("first", "prev", "next", "last"):
        write_png(os.path.join(paging, kind + ".png"), 16, 16, paging_icon(kind, normal))
        write_png(os.path.join(paging, kind + "_disable.png"), 16, 16, paging_icon(kind, dimmed))

    for name, left in (("prev", True), ("next", False)):
        write_png(os.path.join(viewer, name + ".png"), 64, 64, viewer_icon(left, 120))
        write_png(os.path.join(viewer, name + "_hover.png"), 64, 64, viewer_icon(left, 200))
        c = 7.5
        icon = strokes_icon(16, chevron_segments(c, c, 4.0, 4.0, left), 2.0, (255, 255, 255, 255))
        write_png(os.path.join(calendar, name + ".png"), 16, 16, icon)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
