#!/usr/bin/env python3
"""Draws the login pictures.

Writes, relative to the resources folder:
  res/custom/login-logo.png   200x40 logo of the login dialog
  res/custom/logo_Eng.png     200x40 the same logo (English edition)
  res/custom/login_progress.png 500x180 background of the start-up window
  pic/tab/maintab_close_hover.png 13x13 close mark of the server list
  pic/login/*.png             16x16 field and button glyphs of the login form
and login.qrc listing the compiled-in picture.

Python 3 standard library only; the output is deterministic.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import write_file, write_png  # noqa: E402

RES_ROOT = os.path.normpath(os.path.join(HERE, ".."))

# 5x7 glyphs of the letters the word mark needs.
GLYPHS = {
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]

    def blend(self, x, y, rgba):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        r, g, b, a = rgba
        p = self.px[y * self.w + x]
        fa = a / 255.0
        out_a = fa + p[3] / 255.0 * (1 - fa)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = round((c * fa + p[i] * (p[3] / 255.0) * (1 - fa)) / out_a)
        p[3] = round(out_a * 255)

    def rect(self, x0, y0, x1, y1, shade):
        for y in range(y0, y1):
            for x in range(x0, x1):
                c = shade(x, y)
                if c:
                    self.blend(x, y, c)

    def rounded(self, x0, y0, x1, y1, radius, colour, samples=4):
        for y in range(y0, y1):
            for x in range(x0, x1):
                hit = 0
                for sy in range(samples):
                    for sx in range(samples):
                        px = x + (sx + 0.5) / samples
                        py = y + (sy + 0.5) / samples
                        cx = min(max(px, x0 + radius), x1 - radius)
                        cy = min(max(py, y0 + radius), y1 - radius)
                        if (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius:
                            hit += 1
                if hit:
                    r, g, b, a = colour
                    self.blend(x, y, (r, g, b, round(a * hit / (samples * samples))))

    def text(self, x, y, word, scale, colour, gap=1):
        for ch in word:
            glyph = GLYPHS[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale,
                                  lambda _x, _y: colour)
            x += (5 + gap) * scale
        return x

    def rgba(self):
        out = bytearray()
        for p in self.px:
            out += bytes(p)
        return bytes(out)


def emblem(c, x, y, cell, gap):
    """A 3x2 video wall: screens in two blues, the centre one lit."""
    for row in range(2):
        for col in range(3):
            lit = (row, col) == (0, 1)
            colour = (0x50, 0x98, 0xE0, 255) if lit else (0x3A, 0x6E, 0xB0, 255)
            sx = x + col * (cell + gap)
            sy = y + row * (round(cell * 0.7) + gap)
            c.rounded(sx, sy, sx + cell, sy + round(cell * 0.7), 2, colour)


def logo(path, word):
    """The emblem, with the Latin product word for the English edition only
    (as the main window's logo of each edition)."""
    c = Canvas(200, 40)
    emblem(c, 4, 8, 10, 2)
    if word:
        c.text(46, 13, word, 2, (0xFF, 0xFF, 0xFF, 255))
    write_png(path, c.w, c.h, c.rgba())


def progress(path):
    w, h = 500, 180

    def bg(x, y):
        t = y / (h - 1)
        r = round(0x22 + (0x1B - 0x22) * t)
        g = round(0x27 + (0x1E - 0x27) * t)
        b = round(0x30 + (0x24 - 0x30) * t)
        return (r, g, b, 255)

    c = Canvas(w, h)
    c.rect(0, 0, w, h, bg)
    # faint wall grid on the right
    for i in range(4):
        for j in range(3):
            x0 = 392 + i * 24
            y0 = 40 + j * 34
            c.rounded(x0, y0, x0 + 20, y0 + 28, 2, (0x50, 0x98, 0xE0, 40 + 25 * ((i + j) % 3)))
    emblem(c, 44, 36, 16, 3)
    c.text(112, 40, "WALLCLIENT", 3, (0xFF, 0xFF, 0xFF, 255))
    c.rect(44, 112, 374, 113, lambda _x, _y: (0x5A, 0x70, 0x91, 120))
    write_png(path, w, h, c.rgba())


def close_mark(path):
    c = Canvas(13, 13)
    c.rounded(0, 0, 13, 13, 6.5, (0x5A, 0x70, 0x91, 255))
    samples = 4
    for y in range(13):
        for x in range(13):
            hit = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples - 6.5
                    py = y + (sy + 0.5) / samples - 6.5
                    if max(abs(px), abs(py)) <= 3.2 and (abs(px - py) <= 0.8 or abs(px + py) <= 0.8):
                        hit += 1
            if hit:
                c.blend(x, y, (255, 255, 255, round(255 * hit / (samples * samples))))
    write_png(path, c.w, c.h, c.rgba())


def glyph(path, size, inside, colour=(0xC8, 0xCE, 0xD8)):
    """A one-colour glyph; inside(x, y) tells whether a point (0..1) is ink."""
    c = Canvas(size, size)
    samples = 4
    for y in range(size):
        for x in range(size):
            hit = 0
            for sy in range(samples):
                for sx in range(samples):
                    if inside((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size):
                        hit += 1
            if hit:
                c.blend(x, y, colour + (round(255 * hit / (samples * samples)),))
    write_png(path, size, size, c.rgba())


def user_ink(x, y):
    head = (x - 0.5) ** 2 + (y - 0.32) ** 2 <= 0.17 ** 2
    body = y >= 0.6 and y <= 0.9 and (x - 0.5) ** 2 / 0.33 ** 2 + (y - 0.9) ** 2 / 0.3 ** 2 <= 1
    return head or body


def lock_ink(x, y):
    body = 0.2 <= x <= 0.8 and 0.45 <= y <= 0.88
    r = ((x - 0.5) ** 2 + (y - 0.45) ** 2) ** 0.5
    shackle = y <= 0.45 and 0.15 <= r <= 0.23
    hole = (x - 0.5) ** 2 + (y - 0.64) ** 2 <= 0.06 ** 2
    return (body and not hole) or shackle


def cross_ink(x, y):
    px, py = x - 0.5, y - 0.5
    return max(abs(px), abs(py)) <= 0.3 and (abs(px - py) <= 0.07 or abs(px + py) <= 0.07)


def edit_ink(x, y):
    px, py = x - 0.5, y - 0.5
    along = (px - py) / 1.414
    across = (px + py) / 1.414
    shaft = abs(along) <= 0.09 and -0.34 <= across <= 0.3
    line = 0.86 <= y <= 0.92 and 0.15 <= x <= 0.85
    return shaft or line


def main():
    glyph(os.path.join(RES_ROOT, "pic", "login", "user.png"), 16, user_ink)
    glyph(os.path.join(RES_ROOT, "pic", "login", "password.png"), 16, lock_ink)
    glyph(os.path.join(RES_ROOT, "pic", "login", "clear.png"), 16, cross_ink)
    glyph(os.path.join(RES_ROOT, "pic", "login", "close.png"), 16, cross_ink, (0xFF, 0xFF, 0xFF))
    glyph(os.path.join(RES_ROOT, "pic", "login", "edit.png"), 16, edit_ink)
    logo(os.path.join(RES_ROOT, "res", "custom", "login-logo.png"), None)
    logo(os.path.join(RES_ROOT, "res", "custom", "logo_Eng.png"), "WALLCLIENT")
    progress(os.path.join(RES_ROOT, "res", "custom", "login_progress.png"))
    close_mark(os.path.join(RES_ROOT, "pic", "tab", "maintab_close_hover.png"))
    qrc = ('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n'
           '    <file>pic/tab/maintab_close_hover.png</file>\n'
           '    <file>pic/login/user.png</file>\n'
           '    <file>pic/login/password.png</file>\n'
           '    <file>pic/login/clear.png</file>\n'
           '    <file>pic/login/close.png</file>\n'
           '    <file>pic/login/edit.png</file>\n'
           '</qresource>\n</RCC>\n')
    write_file(os.path.join(RES_ROOT, "login.qrc"), qrc.encode())


if __name__ == "__main__":
    main()
