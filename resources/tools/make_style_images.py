#!/usr/bin/env python3
"""Draws the pictures that the style table names.

Reads framework/style_table.inc, collects every compiled-in picture path
(":/pic/..." and ":/picwhite/...", also inside url(...)), draws each one and
writes resources/style.qrc listing them. Also draws the main frame logo
beside the executable (res/custom/mainFrame_logo.png) and the About
dialog's logo (res/custom/logo.png).

A path is left alone when another resource file in resources/ lists it, when
it lies in a folder that another area draws (see FOREIGN_FOLDERS) or when it
holds a "$...$" token (not a real path).

Pictures are simple glyphs in a unit square, picked from the words of the
file name (add, edit, delete, play, lock, ...), coloured by the state word
(normal, hover/active, disable) and by the set (":/pic/" or ":/picwhite/").
Python 3 standard library only; the output is deterministic.

Usage: make_style_images.py [--check]
  --check  only list what would be drawn and which names fall back to the
           generic glyph; writes nothing.
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import render_rgba, spinner_frames, write_file, write_gif, write_png  # noqa: E402

RES_ROOT = os.path.normpath(os.path.join(HERE, ".."))
REPO_ROOT = os.path.normpath(os.path.join(RES_ROOT, ".."))
TABLE = os.path.join(REPO_ROOT, "framework", "style_table.inc")
QRC = os.path.join(RES_ROOT, "style.qrc")

# Folders whose pictures other resource files provide.
FOREIGN_FOLDERS = ("pic/tree_node/", "pic/tree/", "pic/widget/")

PATH_RE = re.compile(r':/([A-Za-z0-9_$./ -]+?\.(?:png|gif))')

# ------------------------------------------------------------- colours ------

BLUE = (0x4B, 0x90, 0xDE)
LIGHT_BLUE = (0x68, 0xA6, 0xED)
GREY = (0x66, 0x66, 0x66)
MID_GREY = (0x99, 0x99, 0x99)
PALE = (0xC2, 0xC2, 0xC2)
OFFLINE = (0x9E, 0x9E, 0x9E)
ORANGE = (0xFF, 0xB9, 0x4B)
GREEN = (0x32, 0xC5, 0x77)
RED = (0xF0, 0x61, 0x78)
WHITE = (0xFF, 0xFF, 0xFF)

STATE_WORDS = ("normal", "active", "hover", "disable", "disabled", "disabe", "sel",
               "offline", "update", "false")


def split_state(stem):
    """'edit_normal' -> ('edit', 'normal'); 'chn_video_ptz_offline' ->
    ('chn_video_ptz', 'offline'); 'wall' -> ('wall', '')."""
    parts = stem.split("_")
    state = ""
    while len(parts) > 1 and parts[-1] in STATE_WORDS:
        word = parts.pop()
        state = state or word  # the last word counts: "normal_offline" is offline
    return "_".join(parts), state


def colour_for(picset, state, folder):
    if state in ("disable", "disabled", "disabe", "false"):
        return PALE
    if state == "offline":
        return OFFLINE
    if state == "update":
        return ORANGE
    if state in ("hover", "active", "sel"):
        return BLUE if picset == "picwhite" else LIGHT_BLUE
    if folder in ("tree_node", "status"):
        return BLUE
    return GREY if picset == "picwhite" else MID_GREY


# -------------------------------------------------------------- shapes ------
# Each shape is a predicate over unit coordinates (0..1, y down).

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    lo, hi = (r - w / 2) ** 2, (r + w / 2) ** 2
    return lambda x, y: lo <= (x - cx) ** 2 + (y - cy) ** 2 <= hi


def arc(cx, cy, r, w, a0, a1):
    """Ring part from angle a0 to a1 (degrees, 0 = right, clockwise as y grows down)."""
    base = ring(cx, cy, r, w)
    span = (a1 - a0) % 360

    def f(x, y):
        if not base(x, y):
            return False
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return (a - a0) % 360 <= span
    return f


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rrect(x0, y0, x1, y1, r):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return f


def frame(x0, y0, x1, y1, w, r=0.0):
    outer = rrect(x0, y0, x1, y1, r)
    inner = rrect(x0 + w, y0 + w, x1 - w, y1 - w, max(0.0, r - w))
    return lambda x, y: outer(x, y) and not inner(x, y)


def seg(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9
    r2 = (w / 2) ** 2

    def f(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= r2
    return f


def poly(*pts):
    def f(x, y):
        inside = False
        n = len(pts)
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            if (ay > y) != (by > y):
                if x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
        return inside
    return f


def polyline(w, *pts):
    segs = [seg(a[0], a[1], b[0], b[1], w) for a, b in zip(pts, pts[1:])]
    return lambda x, y: any(s(x, y) for s in segs)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


# --------------------------------------------------------------- glyphs -----
# A glyph is a list of (shape, colour); later layers paint over earlier ones,
# a colour of None erases.

W = 0.11  # stroke width


def g_plus(c):
    return [(seg(0.5, 0.18, 0.5, 0.82, W), c), (seg(0.18, 0.5, 0.82, 0.5, W), c)]


def g_cross(c):
    return [(seg(0.22, 0.22, 0.78, 0.78, W), c), (seg(0.78, 0.22, 0.22, 0.78, W), c)]


def g_pencil(c):
    return [(poly((0.72, 0.12), (0.88, 0.28), (0.36, 0.80), (0.20, 0.64)), c),
            (poly((0.18, 0.68), (0.32, 0.82), (0.12, 0.88)), c)]


def g_trash(c):
    return [(seg(0.18, 0.24, 0.82, 0.24, W * 0.9), c),
            (seg(0.40, 0.14, 0.60, 0.14, W * 0.9), c),
            (frame(0.26, 0.32, 0.74, 0.88, W * 0.9, 0.06), c),
            (seg(0.42, 0.44, 0.42, 0.76, W * 0.7), c),
            (seg(0.58, 0.44, 0.58, 0.76, W * 0.7), c)]


def g_triangle(c, x0=0.3, x1=0.8, y0=0.2, y1=0.8):
    return [(poly((x0, y0), (x1, (y0 + y1) / 2), (x0, y1)), c)]


def g_stop(c):
    return [(rrect(0.26, 0.26, 0.74, 0.74, 0.05), c)]


def g_pause(c):
    return [(rect(0.28, 0.22, 0.42, 0.78), c), (rect(0.58, 0.22, 0.72, 0.78), c)]


def g_monitor(c):
    return [(frame(0.10, 0.14, 0.90, 0.70, W * 0.9, 0.05), c),
            (seg(0.5, 0.70, 0.5, 0.84, W), c), (seg(0.30, 0.86, 0.70, 0.86, W), c)]


def g_playscreen(c):
    return g_monitor(c) + g_triangle(c, 0.42, 0.62, 0.30, 0.54)


def g_wall(c, cols=3, rows=2):
    layers = []
    x0, y0, x1, y1, gap = 0.08, 0.18, 0.92, 0.82, 0.05
    cw = (x1 - x0 - gap * (cols - 1)) / cols
    ch = (y1 - y0 - gap * (rows - 1)) / rows
    for r in range(rows):
        for k in range(cols):
            ax = x0 + k * (cw + gap)
            ay = y0 + r * (ch + gap)
            layers.append((rect(ax, ay, ax + cw, ay + ch), c))
    return layers


def g_playwall(c):
    return g_wall(c) + [(poly((0.42, 0.34), (0.68, 0.5), (0.42, 0.66)), WHITE)]


def g_envelope(c):
    return [(frame(0.10, 0.22, 0.90, 0.78, W * 0.8), c),
            (polyline(W * 0.8, (0.12, 0.26), (0.5, 0.56), (0.88, 0.26)), c)]


def g_arrow(c, direction, bar=False):
    """An arrow pointing 'up' or 'down'; bar adds a line in front of its head
    (to the top, to the bottom)."""
    top = 0.24 if bar else 0.14
    shapes = [poly((0.5, top), (0.82, top + 0.34), (0.62, top + 0.34), (0.62, 0.88),
                   (0.38, 0.88), (0.38, top + 0.34), (0.18, top + 0.34))]
    if bar:
        shapes.append(rect(0.16, 0.06, 0.84, 0.14))
    if direction == "down":
        shapes = [(lambda f: lambda x, y: f(x, 1 - y))(s) for s in shapes]
    return [(s, c) for s in shapes]


def g_tray_arrow(c, direction):
    tray = polyline(W, (0.12, 0.60), (0.12, 0.86), (0.88, 0.86), (0.88, 0.60))
    if direction == "down":
        arrow = [(seg(0.5, 0.12, 0.5, 0.62, W), c), (polyline(W, (0.30, 0.44), (0.5, 0.64), (0.70, 0.44)), c)]
    else:
        arrow = [(seg(0.5, 0.20, 0.5, 0.70, W), c), (polyline(W, (0.30, 0.38), (0.5, 0.18), (0.70, 0.38)), c)]
    return [(tray, c)] + arrow


def g_download(c):
    return [(seg(0.5, 0.12, 0.5, 0.64, W), c), (polyline(W, (0.28, 0.44), (0.5, 0.66), (0.72, 0.44)), c),
            (seg(0.16, 0.86, 0.84, 0.86, W), c)]


def g_ban(c):
    return [(ring(0.5, 0.5, 0.34, W), c), (seg(0.26, 0.74, 0.74, 0.26, W), c)]


def g_tick(c, w=W * 1.2):
    return [(polyline(w, (0.18, 0.52), (0.42, 0.74), (0.82, 0.28)), c)]


def g_tick_circle(c):
    return [(ring(0.5, 0.5, 0.36, W), c)] + [(polyline(W, (0.32, 0.5), (0.46, 0.64), (0.70, 0.38)), c)]


def g_bolt(c):
    return [(poly((0.58, 0.08), (0.24, 0.56), (0.48, 0.56), (0.40, 0.92), (0.76, 0.42), (0.52, 0.42)), c)]


def g_refresh(c):
    return [(arc(0.5, 0.5, 0.32, W, 300, 250), c),
            (poly((0.60, 0.06), (0.86, 0.20), (0.62, 0.36)), c)]


def g_clock(c):
    return [(ring(0.5, 0.5, 0.36, W), c), (seg(0.5, 0.5, 0.5, 0.28, W), c), (seg(0.5, 0.5, 0.66, 0.58, W), c)]


def g_share(c):
    return [(circle(0.74, 0.22, 0.12), c), (circle(0.26, 0.5, 0.12), c), (circle(0.74, 0.78, 0.12), c),
            (seg(0.26, 0.5, 0.74, 0.22, W * 0.7), c), (seg(0.26, 0.5, 0.74, 0.78, W * 0.7), c)]


def g_person(c, cx=0.5, scale=1.0):
    return [(circle(cx, 0.32, 0.16 * scale), c),
            (lambda x, y: y >= 0.58 and (x - cx) ** 2 / (0.32 * scale) ** 2 + (y - 0.92) ** 2 / 0.34 ** 2 <= 1, c)]


def g_link(c):
    return [(frame(0.10, 0.34, 0.56, 0.66, W * 0.9, 0.16), c), (frame(0.44, 0.34, 0.90, 0.66, W * 0.9, 0.16), c)]


def g_unlink(c):
    return [(frame(0.06, 0.34, 0.44, 0.66, W * 0.9, 0.16), c), (frame(0.56, 0.34, 0.94, 0.66, W * 0.9, 0.16), c),
            (seg(0.5, 0.12, 0.5, 0.26, W * 0.8), c), (seg(0.5, 0.74, 0.5, 0.88, W * 0.8), c)]


def g_list(c):
    return [(seg(0.16 + 0.0, y, 0.84, y, W), c) for y in (0.26, 0.5, 0.74)]


def g_menu(c):
    return [(seg(0.18, y, 0.82, y, W), c) for y in (0.28, 0.5, 0.72)]


def g_details(c):
    return [(frame(0.16, 0.10, 0.84, 0.90, W * 0.8, 0.06), c)] + \
        [(seg(0.32, y, 0.68, y, W * 0.8), c) for y in (0.34, 0.52, 0.70)]


def g_database(c):
    return [(frame(0.20, 0.14, 0.80, 0.86, W * 0.8, 0.12), c),
            (seg(0.24, 0.38, 0.76, 0.38, W * 0.7), c), (seg(0.24, 0.62, 0.76, 0.62, W * 0.7), c)]


def g_folder(c, open_=False):
    out = [(poly((0.08, 0.22), (0.38, 0.22), (0.46, 0.32), (0.92, 0.32), (0.92, 0.84), (0.08, 0.84)), c)]
    if open_:
        out.append((poly((0.08, 0.84), (0.22, 0.46), (0.98, 0.46), (0.84, 0.84)), WHITE))
        out.append((frame(0.08, 0.22, 0.92, 0.84, 0.0), c))
    return out


def g_grid(c, n, sel=False):
    k = int(round(math.sqrt(n)))
    layers = [(frame(0.10, 0.10, 0.90, 0.90, W * 0.7), c)]
    step = 0.80 / k
    for i in range(1, k):
        p = 0.10 + i * step
        layers.append((seg(p, 0.10, p, 0.90, W * 0.6), c))
        layers.append((seg(0.10, p, 0.90, p, W * 0.6), c))
    if sel:
        layers.insert(0, (rect(0.10, 0.10, 0.90, 0.90), tint(c)))
    return layers


def g_custom_grid(c, sel=False):
    layers = [(frame(0.10, 0.10, 0.90, 0.90, W * 0.7), c),
              (seg(0.60, 0.10, 0.60, 0.90, W * 0.6), c), (seg(0.10, 0.60, 0.90, 0.60, W * 0.6), c),
              (seg(0.10, 0.35, 0.60, 0.35, W * 0.6), c), (seg(0.35, 0.10, 0.35, 0.60, W * 0.6), c)]
    if sel:
        layers.insert(0, (rect(0.10, 0.10, 0.90, 0.90), tint(c)))
    return layers


def g_checkbox(c, checked=False):
    out = [(rrect(0.12, 0.12, 0.88, 0.88, 0.1), WHITE if not checked else c),
           (frame(0.12, 0.12, 0.88, 0.88, 0.08, 0.1), c)]
    if checked:
        out += [(polyline(0.12, (0.28, 0.50), (0.44, 0.66), (0.72, 0.36)), WHITE)]
    return out


def g_chevron(c, direction):
    pts = {"right": ((0.36, 0.18), (0.66, 0.5), (0.36, 0.82)),
           "left": ((0.64, 0.18), (0.34, 0.5), (0.64, 0.82)),
           "down": ((0.18, 0.36), (0.5, 0.66), (0.82, 0.36)),
           "up": ((0.18, 0.64), (0.5, 0.34), (0.82, 0.64))}[direction]
    return [(polyline(W * 1.2, *pts), c)]


def g_fold(c, direction):
    pts = {"right": ((0.34, 0.22), (0.74, 0.5), (0.34, 0.78)),
           "down": ((0.22, 0.34), (0.78, 0.34), (0.5, 0.74))}[direction]
    return [(poly(*pts), c)]


def g_camera(c):
    return [(rrect(0.08, 0.30, 0.66, 0.72, 0.06), c), (poly((0.66, 0.44), (0.92, 0.28), (0.92, 0.74), (0.66, 0.58)), c)]


def g_dome(c):
    return [(lambda x, y: y <= 0.62 and (x - 0.5) ** 2 + (y - 0.62) ** 2 <= 0.38 ** 2, c),
            (rect(0.08, 0.62, 0.92, 0.74), c), (circle(0.5, 0.46, 0.09), WHITE)]


def g_fisheye(c):
    return [(circle(0.5, 0.5, 0.40), c), (circle(0.5, 0.5, 0.22), WHITE), (circle(0.5, 0.5, 0.11), c)]


def g_multieye(c):
    return [(rrect(0.06, 0.26, 0.94, 0.74, 0.12), c)] + \
        [(circle(x, 0.5, 0.10), WHITE) for x in (0.26, 0.5, 0.74)]


def g_device(c):
    return [(rrect(0.06, 0.28, 0.94, 0.72, 0.06), c), (circle(0.22, 0.5, 0.06), WHITE),
            (rect(0.44, 0.46, 0.84, 0.54), WHITE)]


def g_decoder(c):
    return [(rrect(0.06, 0.28, 0.94, 0.72, 0.06), c)] + [(rect(x, 0.40, x + 0.10, 0.60), WHITE) for x in (0.20, 0.40, 0.60)]


def g_nvr(c):
    return [(rrect(0.06, 0.20, 0.94, 0.48, 0.05), c), (rrect(0.06, 0.54, 0.94, 0.82, 0.05), c),
            (circle(0.20, 0.34, 0.05), WHITE), (circle(0.20, 0.68, 0.05), WHITE)]


def g_server(c):
    return [(rrect(0.24, 0.08, 0.76, 0.92, 0.06), c)] + [(rect(0.34, y, 0.66, y + 0.06), WHITE) for y in (0.22, 0.36, 0.50)]


def g_cloud(c):
    return [(circle(0.36, 0.58, 0.20), c), (circle(0.58, 0.46, 0.24), c), (circle(0.76, 0.62, 0.16), c),
            (rect(0.36, 0.58, 0.78, 0.78), c)]


def g_question(c):
    return [(arc(0.5, 0.36, 0.20, W * 1.1, 180, 90), c), (seg(0.5, 0.56, 0.5, 0.66, W * 1.1), c),
            (circle(0.5, 0.82, 0.07), c)]


def g_help(c):
    return [(ring(0.5, 0.5, 0.40, W * 0.8), c), (arc(0.5, 0.40, 0.13, W * 0.9, 180, 90), c),
            (seg(0.5, 0.53, 0.5, 0.60, W * 0.9), c), (circle(0.5, 0.72, 0.055), c)]


def g_lock(c, open_=False):
    shackle = arc(0.5, 0.40, 0.20, W, 180, 0) if not open_ else arc(0.62, 0.34, 0.18, W, 180, 0)
    legs = [seg(0.30, 0.40, 0.30, 0.50, W), seg(0.70, 0.40, 0.70, 0.50, W)] if not open_ else \
        [seg(0.80, 0.34, 0.80, 0.42, W), seg(0.44, 0.34, 0.44, 0.50, W)]
    return [(shackle, c)] + [(s, c) for s in legs] + \
        [(rrect(0.20, 0.48, 0.80, 0.90, 0.06), c), (circle(0.5, 0.66, 0.06), WHITE)]


def g_lockuser(c):
    return g_person(c, 0.38, 0.9) + [(rrect(0.58, 0.60, 0.94, 0.90, 0.04), c), (arc(0.76, 0.58, 0.11, W * 0.7, 180, 0), c)]


def g_gear(c):
    teeth = [seg(0.5 + 0.24 * math.cos(a), 0.5 + 0.24 * math.sin(a),
                 0.5 + 0.40 * math.cos(a), 0.5 + 0.40 * math.sin(a), 0.14)
             for a in [i * math.pi / 4 for i in range(8)]]
    return [(circle(0.5, 0.5, 0.28), c)] + [(t, c) for t in teeth] + [(circle(0.5, 0.5, 0.11), None)]


def g_headset(c):
    return [(arc(0.5, 0.52, 0.32, W, 180, 0), c), (rrect(0.12, 0.50, 0.28, 0.78, 0.05), c),
            (rrect(0.72, 0.50, 0.88, 0.78, 0.05), c), (polyline(W * 0.7, (0.80, 0.78), (0.80, 0.88), (0.56, 0.88)), c)]


def g_usechange(c):
    return g_person(c, 0.40, 0.9) + [(polyline(W * 0.8, (0.70, 0.16), (0.88, 0.30), (0.70, 0.44)), c)]


def g_palette(c):
    return [(circle(0.5, 0.5, 0.40), c), (lambda x, y: x > 0.5 and (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.30 ** 2, WHITE)]


def g_speaker(c, waves=True, mute=False):
    out = [(rect(0.10, 0.38, 0.26, 0.62), c), (poly((0.26, 0.38), (0.50, 0.18), (0.50, 0.82), (0.26, 0.62)), c)]
    if waves:
        out += [(arc(0.50, 0.5, 0.16, W * 0.8, 300, 60), c), (arc(0.50, 0.5, 0.32, W * 0.8, 300, 60), c)]
    if mute:
        out += [(seg(0.62, 0.36, 0.88, 0.64, W), c), (seg(0.88, 0.36, 0.62, 0.64, W), c)]
    return out


def g_mic(c):
    return [(rrect(0.38, 0.10, 0.62, 0.60, 0.12), c), (arc(0.5, 0.44, 0.24, W * 0.8, 0, 180), c),
            (seg(0.5, 0.68, 0.5, 0.86, W * 0.8), c), (seg(0.34, 0.88, 0.66, 0.88, W * 0.8), c)]


def g_bell(c):
    return [(lambda x, y: 0.22 <= y <= 0.72 and abs(x - 0.5) <= 0.16 + 0.18 * (y - 0.22) / 0.5
             and not (y < 0.36 and (x - 0.5) ** 2 + (y - 0.36) ** 2 > 0.16 ** 2), c),
            (rect(0.18, 0.70, 0.82, 0.76), c), (circle(0.5, 0.84, 0.07), c), (circle(0.5, 0.16, 0.05), c)]


def g_eye(c):
    return [(lambda x, y: (x - 0.5) ** 2 / 0.42 ** 2 + (y - 0.5) ** 2 / 0.26 ** 2 <= 1, c),
            (circle(0.5, 0.5, 0.16), WHITE), (circle(0.5, 0.5, 0.08), c)]


def g_picture(c):
    return [(frame(0.08, 0.16, 0.92, 0.84, W * 0.8, 0.04), c), (poly((0.16, 0.76), (0.40, 0.46), (0.56, 0.64), (0.68, 0.52), (0.84, 0.76)), c),
            (circle(0.70, 0.34, 0.07), c)]


def g_window(c):
    return [(frame(0.10, 0.14, 0.90, 0.86, W * 0.8, 0.04), c), (rect(0.10, 0.14, 0.90, 0.30), c)]


def g_floppy(c):
    return [(poly((0.12, 0.12), (0.72, 0.12), (0.88, 0.28), (0.88, 0.88), (0.12, 0.88)), c),
            (rect(0.28, 0.12, 0.62, 0.34), WHITE), (rect(0.26, 0.54, 0.74, 0.88), WHITE), (rect(0.34, 0.62, 0.66, 0.80), c)]


def g_sort(c):
    return [(poly((0.32, 0.10), (0.52, 0.38), (0.12, 0.38)), c), (seg(0.32, 0.34, 0.32, 0.88, W), c),
            (poly((0.68, 0.90), (0.88, 0.62), (0.48, 0.62)), c), (seg(0.68, 0.12, 0.68, 0.66, W), c)]


def g_power(c):
    return [(arc(0.5, 0.54, 0.32, W, 300, 240), c), (seg(0.5, 0.12, 0.5, 0.50, W), c)]


def g_globe(c):
    return [(ring(0.5, 0.5, 0.38, W * 0.8), c), (seg(0.14, 0.5, 0.86, 0.5, W * 0.7), c),
            (lambda x, y: abs((x - 0.5) ** 2 / 0.16 ** 2 + (y - 0.5) ** 2 / 0.38 ** 2 - 1) <= 0.25, c)]


def g_pin(c):
    return [(circle(0.5, 0.38, 0.28), c), (poly((0.26, 0.50), (0.74, 0.50), (0.5, 0.92)), c), (circle(0.5, 0.38, 0.11), WHITE)]


def g_magnifier(c, plus=True):
    out = [(ring(0.42, 0.42, 0.26, W), c), (seg(0.62, 0.62, 0.86, 0.86, W * 1.3), c)]
    if plus:
        out += [(seg(0.42, 0.30, 0.42, 0.54, W * 0.8), c), (seg(0.30, 0.42, 0.54, 0.42, W * 0.8), c)]
    return out


def g_copy(c):
    return [(frame(0.12, 0.12, 0.64, 0.64, W * 0.8, 0.04), c), (frame(0.36, 0.36, 0.88, 0.88, W * 0.8, 0.04), c)]


def g_eraser(c):
    return [(poly((0.52, 0.14), (0.88, 0.50), (0.54, 0.84), (0.18, 0.48)), c),
            (poly((0.36, 0.30), (0.72, 0.66), (0.54, 0.84), (0.18, 0.48)), WHITE),
            (polyline(W * 0.6, (0.18, 0.48), (0.54, 0.84), (0.88, 0.50)), c)]


def g_route(c):
    return [(ring(0.5, 0.5, 0.32, W * 0.8), c), (circle(0.5, 0.18, 0.09), c), (circle(0.80, 0.62, 0.09), c),
            (circle(0.22, 0.64, 0.09), c)]


def g_door(c):
    return [(frame(0.22, 0.08, 0.78, 0.92, W * 0.8), c), (circle(0.64, 0.52, 0.06), c)]


def g_dot(c):
    return [(circle(0.5, 0.5, 0.22), c)]


def g_toggle(c):
    return [(frame(0.08, 0.30, 0.92, 0.70, W * 0.8, 0.2), c), (circle(0.70, 0.5, 0.14), c)]


def g_connector(c, kind):
    # Plug outlines told apart by shape and pins.
    if kind == "BNC":
        return [(ring(0.5, 0.5, 0.30, W), c), (circle(0.5, 0.5, 0.09), c), (seg(0.5, 0.08, 0.5, 0.20, W), c)]
    if kind == "VGA":
        body = poly((0.08, 0.28), (0.92, 0.28), (0.80, 0.72), (0.20, 0.72))
        pins = [circle(x, y, 0.04) for y in (0.42, 0.58) for x in (0.32, 0.44, 0.56, 0.68)]
    elif kind == "HDMI":
        body = poly((0.08, 0.30), (0.92, 0.30), (0.92, 0.54), (0.78, 0.70), (0.22, 0.70), (0.08, 0.54))
        pins = [rect(0.24, 0.44, 0.76, 0.52)]
    elif kind == "DP":
        body = poly((0.08, 0.30), (0.92, 0.30), (0.92, 0.70), (0.22, 0.70), (0.08, 0.56))
        pins = [rect(0.26, 0.44, 0.78, 0.52)]
    elif kind == "SDI":
        return [(ring(0.5, 0.5, 0.32, W), c), (ring(0.5, 0.5, 0.14, W * 0.8), c)]
    else:  # DVI_D, DVI_I
        body = rrect(0.06, 0.30, 0.94, 0.70, 0.06)
        pins = [rect(x, y, x + 0.07, y + 0.07) for y in (0.40, 0.54) for x in (0.20, 0.34, 0.48, 0.62)]
        if kind == "DVI_I":
            pins.append(circle(0.82, 0.50, 0.06))
        else:
            pins.append(rect(0.76, 0.47, 0.88, 0.53))
    return [(body, c)] + [(p, WHITE) for p in pins]


def g_switch_io(c, inward):
    out = [(frame(0.40, 0.12, 0.90, 0.88, W * 0.8, 0.05), c)]
    if inward:
        out += [(seg(0.08, 0.5, 0.56, 0.5, W), c), (polyline(W, (0.40, 0.34), (0.58, 0.5), (0.40, 0.66)), c)]
    else:
        out += [(seg(0.30, 0.5, 0.90, 0.5, W), c), (polyline(W, (0.78, 0.34), (0.96, 0.5), (0.78, 0.66)), c)]
    return out


def g_step(c):
    return [(ring(0.5, 0.5, 0.42, 0.05), c)]


def g_face_placeholder(c):
    bg = (0xEB, 0xEB, 0xEB)
    return [(rect(0, 0, 1, 1), bg)] + g_person(c, 0.5, 1.0)


def g_area(c):
    dash = lambda x, y: (int(x * 10) + int(y * 10)) % 2 == 0  # noqa: E731
    outline = frame(0.08, 0.08, 0.92, 0.92, 0.07)
    return [(lambda x, y: outline(x, y) and dash(x, y), c)] + g_plus_small(c)


def g_plus_small(c):
    return [(seg(0.5, 0.30, 0.5, 0.70, W), c), (seg(0.30, 0.5, 0.70, 0.5, W), c)]


def badge(layers, c, kind):
    """Adds a small mark in the bottom-right corner."""
    disc = circle(0.78, 0.78, 0.22)
    out = list(layers)
    out.append((disc, WHITE))
    if kind == "x":
        out += [(seg(0.70, 0.70, 0.86, 0.86, 0.07), c), (seg(0.86, 0.70, 0.70, 0.86, 0.07), c)]
    elif kind == "cloud":
        out += [(circle(0.73, 0.81, 0.07), c), (circle(0.83, 0.78, 0.08), c), (rect(0.70, 0.81, 0.90, 0.88), c)]
    elif kind == "plus":
        out += [(seg(0.78, 0.68, 0.78, 0.88, 0.07), c), (seg(0.68, 0.78, 0.88, 0.78, 0.07), c)]
    elif kind == "tick":
        out += [(polyline(0.07, (0.68, 0.78), (0.75, 0.85), (0.88, 0.70)), c)]
    elif kind == "play":
        out += [(poly((0.71, 0.68), (0.89, 0.78), (0.71, 0.88)), c)]
    elif kind == "pause":
        out += [(rect(0.70, 0.68, 0.75, 0.88), c), (rect(0.81, 0.68, 0.86, 0.88), c)]
    elif kind == "stop":
        out += [(rect(0.70, 0.70, 0.86, 0.86), c)]
    elif kind == "up":
        out += [(poly((0.78, 0.66), (0.90, 0.84), (0.66, 0.84)), c)]
    return out


def tint(c):
    return tuple(int(v + (255 - v) * 0.8) for v in c)


# --------------------------------------------------------- name -> glyph ----

def glyph_for(folder, base, colour, state):
    """Returns (layers, fallback_used)."""
    c = colour
    b = base
    sel = b.endswith("_sel") or state == "sel"
    if b.endswith("_sel"):
        b = b[:-4]

    # Folder-specific pictures first.
    if folder == "custom_view":
        m = re.search(r"view_(\d+)", b)
        if m:
            return g_grid(c, int(m.group(1)), sel), False
        return g_custom_grid(c, sel or "sel" in b), False
    if folder == "face":
        if b.startswith("face_unknown_snap") or b.startswith("access_recore"):
            return g_face_placeholder(PALE if state else MID_GREY), False
    if folder == "widget" or b.startswith("checkbox") or b.startswith("custom_action_check"):
        if "combox" in b:
            return g_chevron(c, "down"), False
        return g_checkbox(c, checked="checked" in b), False

    table = [
        ("playscreen", g_playscreen), ("playwall", g_playwall),
        ("play_recording", lambda c: g_camera(c)[:1] + [(poly((0.20, 0.38), (0.50, 0.51), (0.20, 0.64)), WHITE)]),
        ("download_play", lambda c: [(ring(0.5, 0.5, 0.40, 0.07), c)] + g_triangle(c, 0.40, 0.68, 0.30, 0.70)),
        ("download_stop", lambda c: [(ring(0.5, 0.5, 0.40, 0.07), c), (rect(0.36, 0.36, 0.64, 0.64), c)]),
        ("downloading", g_download), ("download", g_download),
        ("open_folder", lambda c: g_folder(c, True)), ("folder_expand", lambda c: g_folder(c, True)),
        ("folder_unexpand", g_folder), ("reload", g_refresh), ("refresh", g_refresh),
        ("add_area", g_area), ("add", g_plus),
        ("edit", g_pencil), ("erasetime", g_eraser),
        ("del", g_trash),
        ("clear_alarm", lambda c: badge(g_bell(c), c, "x")), ("clear", lambda c: [(ring(0.5, 0.5, 0.36, W), c), (seg(0.36, 0.36, 0.64, 0.64, W), c),
                            (seg(0.64, 0.36, 0.36, 0.64, W), c)]),
        ("email", g_envelope), ("import", lambda c: g_tray_arrow(c, "down")), ("export", lambda c: g_tray_arrow(c, "up")),
        ("disable", g_ban), ("enable", g_tick_circle), ("trigger", g_bolt),
        ("time_sync", g_clock),
        ("share_records", lambda c: badge(g_share(c), c, "tick")), ("share_cancel", lambda c: badge(g_share(c), c, "x")),
        ("share", g_share), ("relieve_manage", g_unlink),
        ("store_details", g_database),
        ("tree_fold_node", lambda c: g_fold(c, "down")), ("tree_unfold_node", lambda c: g_fold(c, "right")),
        ("stop_view", g_stop), ("pause_viewplan", g_pause),
        ("view_menu", g_menu), ("menu", g_menu),
        ("res_bind", g_link), ("playback_playing_sign", lambda c: [(arc(0.5, 0.5, 0.38, 0.08, 200, 160), c)] + g_triangle(c, 0.40, 0.68, 0.32, 0.68)),
        ("playing_sign", g_triangle), ("monitor_sign", g_eye), ("cloud_sign", g_cloud), ("intercom_sign", g_mic),
        ("patrol", g_route), ("alarmout_control", g_bell),
        ("up", lambda c: g_arrow(c, "up")), ("down", lambda c: g_arrow(c, "down")),
        ("top", lambda c: g_arrow(c, "up", True)), ("bottom", lambda c: g_arrow(c, "down", True)),
        ("botton", lambda c: g_arrow(c, "down", True)),
        ("move_up", lambda c: g_arrow(c, "up")), ("move_down", lambda c: g_arrow(c, "down")),
        ("move_top", lambda c: g_arrow(c, "up", True)), ("move_bottom", lambda c: g_arrow(c, "down", True)),
        ("saveas_view", lambda c: badge(g_floppy(c), c, "plus")), ("save", g_floppy),
        ("audio_mang", g_speaker), ("layout", lambda c: g_grid(c, 4)), ("open_wnd", g_window),
        ("close_all", lambda c: g_window(c) + [(seg(0.36, 0.46, 0.64, 0.74, W), c), (seg(0.64, 0.46, 0.36, 0.74, W), c)]),
        ("screen", None), ("unlock", lambda c: g_lock(c, True)), ("lockuser", g_lockuser), ("lock", g_lock),
        ("play", g_triangle), ("stop", g_stop), ("sort", g_sort),
        ("next", lambda c: g_chevron(c, "right")), ("previous", lambda c: g_chevron(c, "left")),
        ("dev_cfg", g_gear), ("dev_remote", g_globe), ("dev_restart", g_power),
        ("picture_preview", g_picture), ("pic_manage", g_picture),
        ("help", g_help), ("service", g_headset), ("usechange", g_usechange), ("style_change", g_palette),
        ("detail", g_details), ("acknowledge", g_tick_circle),
        ("alarmrecord_goto", lambda c: g_details(c) + [(poly((0.60, 0.56), (0.90, 0.72), (0.60, 0.88)), c)]),
        ("sound_on", g_speaker), ("sound_off", lambda c: g_speaker(c, False, True)),
        ("page_btn", g_dot), ("step", g_step),
        ("map_closeall", g_cross), ("rectangle", lambda c: [(frame(0.10, 0.22, 0.90, 0.78, W * 0.8), c)]),
        ("right_map", lambda c: g_chevron(c, "right")), ("left_map", lambda c: g_chevron(c, "left")),
        ("location", g_pin), ("map_add_picture", lambda c: badge(g_picture(c), c, "plus")),
        ("face_tri_lib", lambda c: badge(g_person(c), c, "tick")), ("face_snap_nomatch", lambda c: badge(g_person(c), c, "x")),
        ("pic_enlarge", g_magnifier), ("access_cfg", lambda c: badge(g_door(c), c, "plus")),
        ("snap_copy", g_copy), ("snap_save", g_floppy),
    ]
    if b.startswith("screen"):
        m = re.match(r"screen(\d+)", b)
        return g_grid(c, int(m.group(1))), False
    if b.startswith("chn_") or b.startswith("dev_") or b.startswith("cloud_dev") or folder == "tree_node":
        layers = tree_node_glyph(b, c)
        if layers is not None:
            return layers, False
    for word, fn in table:
        if fn is not None and (b == word or b.startswith(word + "_") or b.startswith(word)):
            return fn(c), False
    return [(circle(0.5, 0.5, 0.36), c), (circle(0.5, 0.5, 0.14), WHITE)], True


def tree_node_glyph(b, c):
    cloud = "cloud" in b
    kinds = [
        ("dev_nvr", g_nvr), ("dev_hotspot_ipc", lambda c: g_dome(c)), ("dev_ipc", g_camera),
        ("cloud_dev", g_device), ("dev_ec", g_device), ("dev_dc", g_decoder), ("dev_RXC", g_decoder),
        ("dev_unknown", lambda c: g_device(c) + [(circle(0.22, 0.5, 0.06), WHITE)]),
        ("dev_vms", g_server), ("dev_da", g_door),
        ("chn_video_ptz", g_dome), ("chn_video_fishEye", g_fisheye), ("chn_video_moreEye", g_multieye),
        ("chn_video", g_camera), ("chn_audio", g_mic), ("chn_dc", g_monitor), ("chn_ring", g_bell),
        ("chn_switch", g_toggle), ("chn_da_point", g_dot), ("chn_da_door", g_door),
        ("chn_inswitch", lambda c: g_switch_io(c, True)), ("chn_outswitch", lambda c: g_switch_io(c, False)),
        ("wall", g_wall), ("patrol_res", g_route), ("scenes_plan_res", lambda c: badge(g_wall(c), c, "play")),
        ("sceneplan_playing_sign", lambda c: g_triangle(c)), ("sceneplan_pause_sign", g_pause),
        ("viewplan_stop_sign", g_stop), ("viewplan_pause_sign", g_pause), ("viewplan_playing_sign", g_triangle),
    ]
    for conn in ("DVI_D", "DVI_I", "BNC", "VGA", "HDMI", "DP", "SDI"):
        if b == conn:
            return g_connector(c, conn)
    for word, fn in kinds:
        if b.startswith(word):
            layers = fn(c)
            if cloud and word not in ("cloud_dev",):
                layers = badge(layers, c, "cloud")
            elif word == "cloud_dev":
                layers = badge(layers, c, "cloud")
            return layers
    return None


# ------------------------------------------------------------- sizes --------

SIZES = {"button": 16, "minibtn": 16, "tree": 16, "tree_node": 16, "status": 16, "widget": 16,
         "video": 16, "plan": 16, "play_ctrl": 24, "tab": 20, "bigbtn": 40, "custom_view": 24,
         "map": 24, "face": 96}
SPECIAL_SIZES = {"step_normal": 32, "map_add_picture": 64, "face_tri_lib": 16, "page_btn_false": 8}


def shade_layers(layers, width, height):
    """A shade function for render_rgba over pixel coordinates; None outside."""
    def shade(x, y):
        u, v = x / width, y / height
        if u > 1 or v > 1:
            return None
        col = None
        for shape, c in layers:
            if shape(u, v):
                col = c
        return None if col is None else col + (255,)
    return shade


def render(width, height, layers, samples=4):
    """RGBA bytes of the layers; a wide picture is cut from a square one."""
    side = max(width, height)
    square = render_rgba(side, shade_layers(layers, width, height), samples)
    if width == side:
        return square[:width * height * 4]
    return b"".join(square[y * side * 4:(y * side + width) * 4] for y in range(height))


# ------------------------------------------------------------- driver -------

def table_paths():
    with open(TABLE, encoding="utf-8") as f:
        text = f.read()
    paths = sorted(set(m.group(1) for m in PATH_RE.finditer(text)))
    return [p for p in paths if "$" not in p]


def foreign_paths():
    """Files that other resource files in resources/ list."""
    listed = set()
    for name in os.listdir(RES_ROOT):
        if name.endswith(".qrc") and os.path.join(RES_ROOT, name) != QRC:
            with open(os.path.join(RES_ROOT, name), encoding="utf-8") as f:
                listed.update(re.findall(r"<file(?: [^>]*)?>([^<]+)</file>", f.read()))
    return listed


def plan():
    foreign = foreign_paths()
    mine, skipped = [], []
    for path in table_paths():
        if path in foreign or path.startswith(FOREIGN_FOLDERS):
            skipped.append(path)
        else:
            mine.append(path)
    return mine, skipped


def draw(path):
    """Returns (fallback_used)."""
    parts = path.split("/")
    picset, folder, name = parts[0], parts[-2], parts[-1]
    stem, ext = os.path.splitext(name)
    target = os.path.join(RES_ROOT, *parts)
    if ext == ".gif":
        size = {"loading": 32, "loading_circle": 24, "downloading": 16}.get(stem, 24)
        palette, frames = spinner_frames(size)
        write_gif(target, size, size, palette, frames, 8)
        return False
    base, state = split_state(stem)
    colour = colour_for(picset, state, folder)
    layers, fallback = glyph_for(folder, base, colour, state)
    size = SPECIAL_SIZES.get(stem, SIZES.get(folder, 16))
    write_png(target, size, size, render(size, size, layers))
    return fallback


def draw_logo():
    """131x60 logo: a small video wall of six screens and a play sign."""
    wdt, hgt = 131, 60
    sx = hgt / wdt

    def at(f):
        # Logo shapes are drawn in a square that spans the left part.
        return lambda x, y: f(x / sx - 0.05, y) if 0 <= x / sx - 0.05 <= 1 else False
    layers = [(at(s), c) for s, c in g_wall(BLUE)]
    layers.append((at(poly((0.42, 0.36), (0.64, 0.5), (0.42, 0.64))), WHITE))
    # Three bars standing for the name.
    for i, (y, length) in enumerate(((0.30, 0.80), (0.50, 0.62), (0.70, 0.70))):
        layers.append((rrect(0.50, y - 0.05, 0.50 + 0.45 * length, y + 0.05, 0.04), BLUE if i == 0 else MID_GREY))
    write_png(os.path.join(RES_ROOT, "res", "custom", "mainFrame_logo.png"), wdt, hgt, render(wdt, hgt, layers, 3))


def draw_about_logo():
    """48x48 logo of the About dialog: the main logo's wall and play sign."""
    size = 48
    layers = [(s, c) for s, c in g_wall(BLUE)]
    layers.append((poly((0.42, 0.36), (0.64, 0.5), (0.42, 0.64)), WHITE))
    write_png(os.path.join(RES_ROOT, "res", "custom", "logo.png"), size, size, render(size, size, layers, 3))


def draw_app_icon():
    """128x128 desktop icon: the About dialog's logo drawn at the size
    software centres ask for."""
    size = 128
    layers = [(s, c) for s, c in g_wall(BLUE)]
    layers.append((poly((0.42, 0.36), (0.64, 0.5), (0.42, 0.64)), WHITE))
    write_png(os.path.join(RES_ROOT, "linux", "wallclient_128.png"), size, size,
              render(size, size, layers, 3))


def write_qrc(paths):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += ["    <file>%s</file>" % p for p in paths]
    lines += ["</qresource>", "</RCC>", ""]
    write_file(QRC, "\n".join(lines).encode("utf-8"))


def main(argv):
    check_only = "--check" in argv[1:]
    mine, skipped = plan()
    if check_only:
        fallbacks = []
        for path in mine:
            parts = path.split("/")
            stem = os.path.splitext(parts[-1])[0]
            if path.endswith(".gif"):
                continue
            base, state = split_state(stem)
            if glyph_for(parts[-2], base, GREY, state)[1]:
                fallbacks.append(path)
        print("%d to draw, %d left to other resource files" % (len(mine), len(skipped)))
        for p in fallbacks:
            print("generic glyph:", p)
        return 0
    fallbacks = [p for p in mine if draw(p)]
    draw_logo()
    draw_about_logo()
    draw_app_icon()
    write_qrc(mine)
    print("drew %d pictures (%d with the generic glyph), left %d to other resource files"
          % (len(mine), len(fallbacks), len(skipped)))
    for p in fallbacks:
        print("generic glyph:", p)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
