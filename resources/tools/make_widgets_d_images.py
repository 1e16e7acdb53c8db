#!/usr/bin/env python3
"""Draws the QR code of the help-video dialog.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/help_video/help_video_QRCode.png  210x210 QR code (black on white,
                                        four-module quiet zone)

The code holds HELP_VIDEO_URL, the address of the help videos; change it
there and run the script again to point the dialog elsewhere.

A small QR encoder (version 3, error correction level L, byte mode, one
block) on the Python 3 standard library; reuses the PNG writer of
make_images.py. The output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import write_png  # noqa: E402

HELP_VIDEO_URL = "https://example.com/wallclient/help-videos"
IMAGE_SIZE = 210

VERSION = 3
SIZE = 17 + 4 * VERSION           # 29 modules
DATA_CODEWORDS = 55               # version 3-L
ECC_CODEWORDS = 15
ALIGNMENT_CENTRES = (6, 22)
FORMAT_BITS_L = 1                 # level L in the format information
QUIET_ZONE = 4


# ------------------------------------------------------- Reed-Solomon ------

def gf_multiply(x, y):
    z = 0
    for i in reversed(range(8)):
        z = (z << 1) ^ ((z >> 7) * 0x11D)
        z ^= ((y >> i) & 1) * x
    return z


def rs_divisor(degree):
    result = [0] * (degree - 1) + [1]
    root = 1
    for _ in range(degree):
        for j in range(degree):
            result[j] = gf_multiply(result[j], root)
            if j + 1 < degree:
                result[j] ^= result[j + 1]
        root = gf_multiply(root, 0x02)
    return result


def rs_remainder(data, divisor):
    result = [0] * len(divisor)
    for b in data:
        factor = b ^ result.pop(0)
        result.append(0)
        for i, coef in enumerate(divisor):
            result[i] ^= gf_multiply(coef, factor)
    return result


# -------------------------------------------------------------- data -------

def data_codewords(text):
    payload = text.encode("utf-8")
    if len(payload) > DATA_CODEWORDS - 2:
        raise ValueError("text too long for a version 3-L code")
    bits = [0, 1, 0, 0]                                   # byte mode
    bits += [(len(payload) >> i) & 1 for i in reversed(range(8))]
    for b in payload:
        bits += [(b >> i) & 1 for i in reversed(range(8))]
    capacity = DATA_CODEWORDS * 8
    bits += [0] * min(4, capacity - len(bits))            # terminator
    bits += [0] * (-len(bits) % 8)
    words = [int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, len(bits), 8)]
    pad = (0xEC, 0x11)
    i = 0
    while len(words) < DATA_CODEWORDS:
        words.append(pad[i % 2])
        i += 1
    return words


# ------------------------------------------------------------ matrix -------

class Matrix:
    def __init__(self):
        self.dark = [[False] * SIZE for _ in range(SIZE)]
        self.function = [[False] * SIZE for _ in range(SIZE)]

    def set_function(self, x, y, dark):
        self.dark[y][x] = dark
        self.function[y][x] = True

    def draw_function_patterns(self):
        for i in range(SIZE):
            self.set_function(6, i, i % 2 == 0)
            self.set_function(i, 6, i % 2 == 0)
        for cx, cy in ((3, 3), (SIZE - 4, 3), (3, SIZE - 4)):
            for dy in range(-4, 5):
                for dx in range(-4, 5):
                    x, y = cx + dx, cy + dy
                    if 0 <= x < SIZE and 0 <= y < SIZE:
                        self.set_function(x, y, max(abs(dx), abs(dy)) not in (2, 4))
        last = len(ALIGNMENT_CENTRES) - 1
        for i, cx in enumerate(ALIGNMENT_CENTRES):
            for j, cy in enumerate(ALIGNMENT_CENTRES):
                if (i, j) in ((0, 0), (0, last), (last, 0)):
                    continue                               # finder corners
                for dy in range(-2, 3):
                    for dx in range(-2, 3):
                        self.set_function(cx + dx, cy + dy, max(abs(dx), abs(dy)) != 1)
        self.draw_format_bits(0)                          # reserve the areas

    def draw_format_bits(self, mask):
        bits = format_bits(mask)
        bit = lambda i: (bits >> i) & 1 != 0  # noqa: E731
        for i in range(6):
            self.set_function(8, i, bit(i))
        self.set_function(8, 7, bit(6))
        self.set_function(8, 8, bit(7))
        self.set_function(7, 8, bit(8))
        for i in range(9, 15):
            self.set_function(14 - i, 8, bit(i))
        for i in range(8):
            self.set_function(SIZE - 1 - i, 8, bit(i))
        for i in range(8, 15):
            self.set_function(8, SIZE - 15 + i, bit(i))
        self.set_function(8, SIZE - 8, True)              # the dark module

    def draw_codewords(self, words):
        i = 0
        total = len(words) * 8
        right = SIZE - 1
        while right >= 1:
            if right == 6:
                right = 5                                 # skip the timing column
            upward = ((right + 1) & 2) == 0
            for vert in range(SIZE):
                y = SIZE - 1 - vert if upward else vert
                for j in range(2):
                    x = right - j
                    if not self.function[y][x] and i < total:
                        self.dark[y][x] = (words[i >> 3] >> (7 - (i & 7))) & 1 != 0
                        i += 1
            right -= 2
        assert i == total

    def apply_mask(self, mask):
        for y in range(SIZE):
            for x in range(SIZE):
                if not self.function[y][x] and MASKS[mask](x, y):
                    self.dark[y][x] = not self.dark[y][x]


MASKS = (
    lambda x, y: (x + y) % 2 == 0,
    lambda x, y: y % 2 == 0,
    lambda x, y: x % 3 == 0,
    lambda x, y: (x + y) % 3 == 0,
    lambda x, y: (x // 3 + y // 2) % 2 == 0,
    lambda x, y: x * y % 2 + x * y % 3 == 0,
    lambda x, y: (x * y % 2 + x * y % 3) % 2 == 0,
    lambda x, y: ((x + y) % 2 + x * y % 3) % 2 == 0,
)


def format_bits(mask):
    data = FORMAT_BITS_L << 3 | mask
    rem = data
    for _ in range(10):
        rem = (rem << 1) ^ ((rem >> 9) * 0x537)
    return (data << 10 | rem) ^ 0x5412


def penalty(dark):
    score = 0
    lines = [row for row in dark] + [[dark[y][x] for y in range(SIZE)] for x in range(SIZE)]
    finder_like = ([True, False, True, True, True, False, True, False, False, False, False],
                   [False, False, False, False, True, False, True, True, True, False, True])
    for line in lines:
        run = 1
        for i in range(1, SIZE + 1):
            if i < SIZE and line[i] == line[i - 1]:
                run += 1
                continue
            if run >= 5:
                score += 3 + (run - 5)
            run = 1
        for i in range(SIZE - 10):
            if line[i:i + 11] in finder_like:
                score += 40
    for y in range(SIZE - 1):
        for x in range(SIZE - 1):
            c = dark[y][x]
            if c == dark[y][x + 1] == dark[y + 1][x] == dark[y + 1][x + 1]:
                score += 3
    total = sum(sum(row) for row in dark)
    score += abs(total * 20 - SIZE * SIZE * 10) // (SIZE * SIZE) * 10
    return score


def encode(text):
    words = data_codewords(text)
    words = words + rs_remainder(words, rs_divisor(ECC_CODEWORDS))
    best = None
    for mask in range(8):
        m = Matrix()
        m.draw_function_patterns()
        m.draw_codewords(words)
        m.apply_mask(mask)
        m.draw_format_bits(mask)
        score = penalty(m.dark)
        if best is None or score < best[0]:
            best = (score, m)
    return best[1].dark


def self_check():
    # Known answers: the error correction of the classic "HELLO WORLD" 1-M
    # code and the format information of level L with mask 0.
    data = [32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17]
    assert rs_remainder(data, rs_divisor(10)) == [196, 35, 39, 119, 235, 215, 231, 226, 93, 23]
    assert format_bits(0) == 0b111011111000100


def render(dark, size=IMAGE_SIZE):
    modules = SIZE + 2 * QUIET_ZONE
    rgba = bytearray()
    for py in range(size):
        my = py * modules // size - QUIET_ZONE
        for px in range(size):
            mx = px * modules // size - QUIET_ZONE
            on = 0 <= mx < SIZE and 0 <= my < SIZE and dark[my][mx]
            rgba += bytes((0, 0, 0, 255)) if on else bytes((255, 255, 255, 255))
    return bytes(rgba)


def main(argv):
    self_check()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    path = os.path.join(root, "pic", "help_video", "help_video_QRCode.png")
    write_png(path, IMAGE_SIZE, IMAGE_SIZE, render(encode(HELP_VIDEO_URL)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
