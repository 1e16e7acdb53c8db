#!/usr/bin/env python3
"""Draws the buttons of the fisheye panel (mount and display mode).

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/fish_eye/<icon>_normal.png   40x40 button, light grey strokes
  pic/fish_eye/<icon>_active.png   40x40 button, orange strokes (selected,
                                   hovered)
for the mounts "ceil", "table", "wall" and the display modes "original",
"360+1PTZ", "2-180", "fish+3PTZ", "fishleft+4PTZ", "360+6PTZ", "fish+8PTZ",
"full_fisheye", "full+3PTZ", "full+4PTZ", "full+8PTZ", and
resources/fisheye.qrc listing them.

The display-mode pictures sketch the screen layout of the mode: a circle is
the fisheye picture, a wide band a panorama, a small square a PTZ view.

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import render_rgba, write_png, write_qrc  # noqa: E402

SIZE = 40
NORMAL = (0xD8, 0xDC, 0xE2, 255)
ACTIVE = (0xFF, 0x99, 0x33, 255)

STROKE = 2.0       # outlines of the circle and the bands
THIN = 1.6         # outlines of the small PTZ squares

# ------------------------------------------------------------ shapes ------
# Every shape is a predicate over pixel coordinates (0..SIZE across the
# picture, y downwards).


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w=STROKE, half=None):
    """Circle outline of outer radius r; half: "down" keeps the lower half."""
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        if not r - w <= d <= r:
            return False
        return half != "down" or y >= cy
    return f


def rect(x1, y1, x2, y2):
    return lambda x, y: x1 <= x <= x2 and y1 <= y <= y2


def rounded(x1, y1, x2, y2, r):
    """Filled rectangle with rounded corners of radius r."""
    def f(x, y):
        if not (x1 <= x <= x2 and y1 <= y <= y2):
            return False
        dx = max(x1 + r - x, 0.0, x - (x2 - r))
        dy = max(y1 + r - y, 0.0, y - (y2 - r))
        return dx * dx + dy * dy <= r * r
    return f


def frame(x1, y1, x2, y2, w=STROKE, r=2.0):
    """Rectangle outline of stroke w, its outer edge on the given box."""
    outer = rounded(x1, y1, x2, y2, r)
    inner = rounded(x1 + w, y1 + w, x2 - w, y2 - w, max(r - w, 0.0))
    return lambda x, y: outer(x, y) and not inner(x, y)


def seg(x1, y1, x2, y2, w):
    def f(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= w / 2
    return f


def mapped(shape, transform):
    return lambda x, y: shape(*transform(x, y))


# ------------------------------------------------------------ mounts ------
# Drawn for the ceiling (surface on top, lens looking down) and turned for
# the other mounts.

def camera():
    """Surface line, dome camera under it and the view rays below the lens."""
    shapes = [rect(5, 8, 35, 10),                 # the surface
              rect(11, 10, 29, 12.5),             # mounting plate
              ring(20, 12, 9.5, STROKE, "down"),  # dome
              disc(20, 16.5, 3.2)]                # lens
    for a in (-38, 0, 38):                        # rays from the lens
        t = math.radians(a)
        sx, sy = math.sin(t), math.cos(t)
        shapes.append(seg(20 + 11 * sx, 16.5 + 11 * sy, 20 + 18.5 * sx, 16.5 + 18.5 * sy, 2.0))
    return shapes


def hatching():
    """Short strokes above the surface: a ceiling or a wall."""
    return [seg(x, 7.5, x + 4, 3.0, 1.5) for x in (7, 13, 19, 25, 31)]


def desk_legs():
    """Two legs on the far side of the surface: a desk."""
    return [rect(7, 3, 9.5, 8), rect(30.5, 3, 33, 8)]


def flip_vertical(x, y):
    return x, SIZE - y


def transpose(x, y):
    return y, x


MOUNTS = {
    "ceil": camera() + hatching(),
    "table": [mapped(s, flip_vertical) for s in camera() + desk_legs()],
    "wall": [mapped(s, transpose) for s in camera() + hatching()],
}

# ------------------------------------------------------- display modes ------


def fisheye(cx, cy, r):
    """The fisheye picture: a circle with a dot in its middle."""
    return [ring(cx, cy, r), disc(cx, cy, max(1.6, r * 0.2))]


def band(y1, y2, x1=3, x2=37):
    """A panorama: a wide band."""
    return [frame(x1, y1, x2, y2, STROKE, 2.5)]


def ptz_grid(x1, y1, x2, y2, cols, rows, gap):
    """cols x rows small views filling the box, gap pixels apart."""
    w = (x2 - x1 - gap * (cols - 1)) / cols
    h = (y2 - y1 - gap * (rows - 1)) / rows
    shapes = []
    for j in range(rows):
        for i in range(cols):
            x = x1 + i * (w + gap)
            y = y1 + j * (h + gap)
            shapes.append(frame(x, y, x + w, y + h, THIN, 1.2))
    return shapes


MODES = {
    "original": fisheye(20, 20, 15),
    "360+1PTZ": band(5, 17) + ptz_grid(13, 21, 27, 35, 1, 1, 0),
    "2-180": band(6, 18) + band(22, 34),
    "fish+3PTZ": fisheye(13, 20, 10) + ptz_grid(27, 6, 36, 34, 1, 3, 1.5),
    "fishleft+4PTZ": fisheye(12, 20, 9.5) + ptz_grid(24, 13, 37, 27, 2, 2, 1.5),
    "360+6PTZ": band(4, 15) + ptz_grid(3, 19, 37, 36, 3, 2, 1.5),
    "fish+8PTZ": fisheye(12, 20, 9.5) + ptz_grid(24, 6, 37, 34, 2, 4, 1.2),
    "full_fisheye": band(11, 29),
    "full+3PTZ": band(5, 19) + ptz_grid(3, 23, 37, 34, 3, 1, 2),
    "full+4PTZ": band(6, 20) + ptz_grid(3, 24, 37, 32, 4, 1, 1.8),
    "full+8PTZ": band(4, 16) + ptz_grid(3, 20, 37, 36, 4, 2, 1.6),
}

ICONS = dict(MOUNTS, **MODES)


def icon_rgba(name, colour):
    shapes = ICONS[name]

    def shade(x, y):
        for s in shapes:
            if s(x, y):
                return colour
        return None
    return render_rgba(SIZE, shade)


# --------------------------------------------------------------- main ------

def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(HERE, ".."))
    out_dir = os.path.join(root, "pic", "fish_eye")
    files = []
    for name in ICONS:
        for state, colour in (("normal", NORMAL), ("active", ACTIVE)):
            pic = "%s_%s.png" % (name, state)
            write_png(os.path.join(out_dir, pic), SIZE, SIZE, icon_rgba(name, colour))
            files.append("pic/fish_eye/" + pic)
    write_qrc(os.path.join(root, "fisheye.qrc"), sorted(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
