#!/usr/bin/env python3
"""Draws the pictures of the channel-group page and the disk table.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/button/config.png  24x24 gear of the "Configuration" button
  png/arrow.png          14x14 upward arrow under the disk table's bar

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def gear(size=24, colour=(0xd8, 0xd8, 0xd8)):
    c = (size - 1) / 2.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            # eight teeth around a ring with a hole
            tooth = math.cos(angle * 8) > 0.3
            outer = 10.5 if tooth else 8.0
            inside = 3.5 < r <= outer
            row.append(colour + (255,) if inside else (0, 0, 0, 0))
        rows.append(row)
    return rows


def arrow(size=14, colour=(0xff, 0xff, 0xff)):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            # a triangle pointing up over the top half, a stem below
            half = y * 0.55
            in_head = y < 8 and abs(x - 6.5) <= half
            in_stem = y >= 8 and 5 <= x <= 8
            row.append(colour + (255,) if in_head or in_stem else (0, 0, 0, 0))
        rows.append(row)
    return rows


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    write_png(os.path.join(root, "pic/button/config.png"), 24, 24, gear())
    write_png(os.path.join(root, "png/arrow.png"), 14, 14, arrow())


if __name__ == "__main__":
    main()
