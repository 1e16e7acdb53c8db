#!/usr/bin/env python3
"""Draws the picture of the central-control project import panel.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/central_control/course.png  541x152: a folder marked "project"
                                  receiving a document, an arrow, and a
                                  monitor with a reload sign

Light strokes on a transparent ground (the panel paints #14151B beneath).
Reuses the PNG writer of make_images.py; the output is deterministic.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import dist_to_segment, write_png  # noqa: E402

WIDTH, HEIGHT = 541, 152
LINE = (0x9A, 0xA4, 0xB8)
ACCENT = (0x2F, 0x8C, 0xFF)
STROKE = 3.0


def rect_edge(px, py, x0, y0, x1, y1):
    """Distance to the outline of an axis-aligned rectangle."""
    d = min(dist_to_segment(px, py, x0, y0, x1, y0), dist_to_segment(px, py, x1, y0, x1, y1),
            dist_to_segment(px, py, x1, y1, x0, y1), dist_to_segment(px, py, x0, y1, x0, y0))
    return d


def inside_rect(px, py, x0, y0, x1, y1):
    return x0 <= px <= x1 and y0 <= py <= y1


def shade(px, py):
    # Folder: tab and body, with the word "project" hinted as a bar.
    if rect_edge(px, py, 20, 40, 170, 132) <= STROKE / 2:
        return LINE
    if (dist_to_segment(px, py, 20, 40, 30, 26) <= STROKE / 2 or dist_to_segment(px, py, 30, 26, 80, 26) <= STROKE / 2
            or dist_to_segment(px, py, 80, 26, 90, 40) <= STROKE / 2):
        return LINE
    if inside_rect(px, py, 50, 96, 140, 106):
        return ACCENT
    # Document going into the folder, with its lines.
    if rect_edge(px, py, 70, 8, 120, 70) <= STROKE / 2:
        return LINE
    for y in (24, 36, 48):
        if dist_to_segment(px, py, 80, y, 110, y) <= 1.2:
            return LINE
    # Arrow.
    if dist_to_segment(px, py, 215, 80, 300, 80) <= STROKE:
        return ACCENT
    if dist_to_segment(px, py, 300, 80, 280, 62) <= STROKE or dist_to_segment(px, py, 300, 80, 280, 98) <= STROKE:
        return ACCENT
    # Monitor with its stand.
    if rect_edge(px, py, 345, 20, 515, 118) <= STROKE / 2:
        return LINE
    if dist_to_segment(px, py, 430, 118, 430, 134) <= STROKE / 2 or dist_to_segment(px, py, 395, 136, 465, 136) <= STROKE / 2:
        return LINE
    # Reload sign: an open ring with an arrow head.
    r = math.hypot(px - 430, py - 69)
    ang = math.degrees(math.atan2(py - 69, px - 430)) % 360
    if abs(r - 24) <= STROKE / 2 and not (300 <= ang <= 350):
        return ACCENT
    tip_x, tip_y = 430 + 24 * math.cos(math.radians(300)), 69 + 24 * math.sin(math.radians(300))
    if dist_to_segment(px, py, tip_x, tip_y, tip_x - 10, tip_y - 2) <= STROKE / 2 or \
            dist_to_segment(px, py, tip_x, tip_y, tip_x + 2, tip_y + 10) <= STROKE / 2:
        return ACCENT
    return None


def render(width, height, samples=2):
    out = bytearray(width * height * 4)
    n = samples * samples
    for y in range(height):
        for x in range(width):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = shade(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    if c is not None:
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        acc[3] += 1
            if acc[3]:
                i = (y * width + x) * 4
                out[i] = round(acc[0] / acc[3])
                out[i + 1] = round(acc[1] / acc[3])
                out[i + 2] = round(acc[2] / acc[3])
                out[i + 3] = round(255 * acc[3] / n)
    return bytes(out)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    write_png(os.path.join(root, "pic", "central_control", "course.png"), WIDTH, HEIGHT, render(WIDTH, HEIGHT))


if __name__ == "__main__":
    main(sys.argv)
