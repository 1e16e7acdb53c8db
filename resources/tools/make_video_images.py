#!/usr/bin/env python3
"""Draws the pictures of the video panes' control bar, status overlays and
pop-ups.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/video/bar_<name>_<state>.png   22x22 control-bar buttons (normal, hover,
                                     checked) for the style sheet
  pic/video/close_<state>.png        16x16 pane close button
  pic/video/instant_playback.png     16x16 instant-playback mark
  pic/video/speaker_*.png, mic_*.png 24x24 volume pop-up switches
  pic/video/link_<mode>.png          24x24 box-dome linkage modes
  pic/gif/recording.gif, pausing.gif, intercom.gif, alarm_live.gif
                                     16x16 animated indicators
and resources/video.qrc listing them.

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import render_rgba, write_file, write_gif, write_png  # noqa: E402

NORMAL = (0xD8, 0xDC, 0xE2, 255)
HOVER = (0x62, 0xA8, 0xF6, 255)
CHECKED = (0xFF, 0xB9, 0x4B, 255)
RED = (0xF0, 0x40, 0x50, 255)
WHITE = (0xFF, 0xFF, 0xFF, 255)

# ------------------------------------------------------------ shapes ------
# Every shape is a predicate over unit coordinates (0..1 across the picture).


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r1, r2, gap=None):
    """gap: (from, to) angle in degrees left open (0 = right, counter-clockwise)."""
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        if not r1 <= d <= r2:
            return False
        if gap:
            a = math.degrees(math.atan2(cy - y, x - cx)) % 360
            return not gap[0] <= a <= gap[1]
        return True
    return f


def rect(x1, y1, x2, y2):
    return lambda x, y: x1 <= x <= x2 and y1 <= y <= y2


def seg(x1, y1, x2, y2, w):
    def f(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= w / 2
    return f


def tri(p1, p2, p3):
    def f(x, y):
        def side(a, b):
            return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])
        s1, s2, s3 = side(p1, p2), side(p2, p3), side(p3, p1)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return f


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


# ------------------------------------------------------------ glyphs ------

def speaker():
    return [rect(0.18, 0.38, 0.34, 0.62), tri((0.30, 0.50), (0.56, 0.20), (0.56, 0.80))]


def speaker_waves():
    return [ring(0.56, 0.5, 0.14, 0.20, gap=(50, 310)), ring(0.56, 0.5, 0.26, 0.32, gap=(50, 310))]


def mic():
    return [seg(0.5, 0.24, 0.5, 0.50, 0.20), ring(0.5, 0.46, 0.20, 0.26, gap=(10, 170)),
            seg(0.5, 0.72, 0.5, 0.82, 0.06), seg(0.36, 0.83, 0.64, 0.83, 0.06)]


GLYPHS = {
    "play": [tri((0.34, 0.22), (0.34, 0.78), (0.78, 0.50))],
    "pause": [rect(0.30, 0.24, 0.42, 0.76), rect(0.58, 0.24, 0.70, 0.76)],
    "snapshot": [minus(rect(0.16, 0.32, 0.84, 0.78), circle(0.5, 0.55, 0.14)),
                 rect(0.36, 0.22, 0.60, 0.32), circle(0.5, 0.55, 0.08)],
    "record": [circle(0.5, 0.5, 0.24)],
    "record_stop": [rect(0.30, 0.30, 0.70, 0.70)],
    "fisheye": [ring(0.5, 0.5, 0.26, 0.32), circle(0.5, 0.5, 0.12)],
    "ptz": [tri((0.5, 0.12), (0.38, 0.28), (0.62, 0.28)), tri((0.5, 0.88), (0.38, 0.72), (0.62, 0.72)),
            tri((0.12, 0.5), (0.28, 0.38), (0.28, 0.62)), tri((0.88, 0.5), (0.72, 0.38), (0.72, 0.62)),
            circle(0.5, 0.5, 0.10)],
    "zoom": [ring(0.44, 0.44, 0.18, 0.25), seg(0.60, 0.60, 0.80, 0.80, 0.10),
             seg(0.34, 0.44, 0.54, 0.44, 0.06), seg(0.44, 0.34, 0.44, 0.54, 0.06)],
    "cut": [ring(0.30, 0.72, 0.07, 0.12), ring(0.70, 0.72, 0.07, 0.12),
            seg(0.36, 0.64, 0.70, 0.18, 0.07), seg(0.64, 0.64, 0.30, 0.18, 0.07)],
    "sound": speaker() + speaker_waves(),
    "sound_off": speaker() + [seg(0.64, 0.38, 0.84, 0.62, 0.07), seg(0.84, 0.38, 0.64, 0.62, 0.07)],
    "intercom": mic(),
    "instant": [ring(0.5, 0.5, 0.24, 0.31, gap=(60, 120)), tri((0.62, 0.12), (0.62, 0.36), (0.78, 0.22)),
                tri((0.44, 0.38), (0.44, 0.62), (0.62, 0.50))],
    "stop": [rect(0.28, 0.28, 0.72, 0.72)],
    "alarmout": [minus(tri((0.5, 0.14), (0.12, 0.84), (0.88, 0.84)), tri((0.5, 0.30), (0.25, 0.76), (0.75, 0.76))),
                 rect(0.46, 0.42, 0.54, 0.62), rect(0.46, 0.67, 0.54, 0.73)],
    "enhance": [circle(0.5, 0.5, 0.16)] + [
        seg(0.5 + 0.26 * math.cos(a), 0.5 + 0.26 * math.sin(a), 0.5 + 0.36 * math.cos(a),
            0.5 + 0.36 * math.sin(a), 0.07) for a in [i * math.pi / 4 for i in range(8)]],
    "tracking": [ring(0.5, 0.5, 0.22, 0.28), seg(0.5, 0.10, 0.5, 0.36, 0.06), seg(0.5, 0.64, 0.5, 0.90, 0.06),
                 seg(0.10, 0.5, 0.36, 0.5, 0.06), seg(0.64, 0.5, 0.90, 0.5, 0.06), circle(0.5, 0.5, 0.06)],
    "close": [seg(0.28, 0.28, 0.72, 0.72, 0.12), seg(0.72, 0.28, 0.28, 0.72, 0.12)],
    "link_auto": [ring(0.5, 0.5, 0.26, 0.32, gap=(80, 100)), tri((0.5, 0.08), (0.40, 0.24), (0.60, 0.24)),
                  circle(0.5, 0.5, 0.10)],
    "link_manual": [ring(0.5, 0.5, 0.24, 0.30), seg(0.5, 0.08, 0.5, 0.92, 0.06), seg(0.08, 0.5, 0.92, 0.5, 0.06)],
    "link_click": [tri((0.30, 0.16), (0.30, 0.80), (0.76, 0.56)), seg(0.50, 0.60, 0.66, 0.88, 0.10)],
    "link_rect": [minus(rect(0.16, 0.24, 0.84, 0.76), rect(0.24, 0.32, 0.76, 0.68)),
                  seg(0.56, 0.56, 0.86, 0.86, 0.08)],
    "speaker_on": speaker() + speaker_waves(),
    "speaker_off": speaker() + [seg(0.64, 0.38, 0.84, 0.62, 0.07), seg(0.84, 0.38, 0.64, 0.62, 0.07)],
    "mic_on": mic(),
    "mic_off": mic() + [seg(0.20, 0.16, 0.80, 0.86, 0.07)],
}


def glyph_rgba(name, size, colour, background=None):
    shapes = GLYPHS[name]

    def shade(x, y):
        u, v = x / size, y / size
        for s in shapes:
            if s(u, v):
                return colour
        return background
    return render_rgba(size, shade)


# Control-bar buttons: picture name -> glyph in the normal/hover states and
# in the checked state.
BAR = {
    "play": ("play", "pause"),
    "snapshot": ("snapshot", "snapshot"),
    "record": ("record", "record_stop"),
    "fisheye": ("fisheye", "fisheye"),
    "ptz": ("ptz", "ptz"),
    "zoom": ("zoom", "zoom"),
    "cut": ("cut", "cut"),
    "sound": ("sound_off", "sound"),
    "intercom": ("intercom", "intercom"),
    "instant": ("instant", "instant"),
    "stop": ("stop", "stop"),
    "alarmout": ("alarmout", "alarmout"),
    "enhance": ("enhance", "enhance"),
    "tracking": ("tracking", "tracking"),
}


# --------------------------------------------------------- animations ------

def gif_frames(size, count, shapes_of_frame):
    """shapes_of_frame(i) -> list of (predicate, palette index); first wins."""
    frames = []
    for i in range(count):
        items = shapes_of_frame(i)
        pix = bytearray(size * size)
        for y in range(size):
            for x in range(size):
                u, v = (x + 0.5) / size, (y + 0.5) / size
                for pred, idx in items:
                    if pred(u, v):
                        pix[y * size + x] = idx
                        break
        frames.append(pix)
    return frames


def write_gifs(root):
    gif_dir = os.path.join(root, "pic", "gif")
    palette = [(0, 0, 0), (0xF0, 0x40, 0x50), (0x90, 0x20, 0x30), (0xFF, 0xFF, 0xFF),
               (0xFF, 0xB9, 0x4B), (0x62, 0xA8, 0xF6), (0x2A, 0x60, 0xA0)]
    # Recording: a red dot that pulses.
    radii = [0.36, 0.33, 0.29, 0.26, 0.29, 0.33]
    write_gif(os.path.join(gif_dir, "recording.gif"), 16, 16, palette,
              gif_frames(16, len(radii), lambda i: [(circle(0.5, 0.5, radii[i]), 1 if i < 3 else 2)]), 15)
    # Pausing: two bars that fade in and out.
    write_gif(os.path.join(gif_dir, "pausing.gif"), 16, 16, palette,
              gif_frames(16, 4, lambda i: [(rect(0.22, 0.18, 0.40, 0.82), 4 if i % 2 == 0 else 3),
                                           (rect(0.60, 0.18, 0.78, 0.82), 4 if i % 2 == 0 else 3)]), 40)
    # Two-way audio: a microphone with waves growing on both sides.
    def intercom(i):
        items = [(s, 5) for s in mic()]
        for k in range(i % 3):
            r = 0.30 + 0.12 * k
            items.append((ring(0.5, 0.42, r, r + 0.06, gap=(40, 320)), 6))
            items.append((ring(0.5, 0.42, r, r + 0.06, gap=(-1, 140)), 6))
        return items
    write_gif(os.path.join(gif_dir, "intercom.gif"), 16, 16, palette, gif_frames(16, 3, intercom), 30)
    # Alarm: a warning sign that flashes.
    sign = GLYPHS["alarmout"]
    write_gif(os.path.join(gif_dir, "alarm_live.gif"), 16, 16, palette,
              gif_frames(16, 2, lambda i: [(s, 1 if i == 0 else 4) for s in sign]), 30)
    return ["pic/gif/recording.gif", "pic/gif/pausing.gif", "pic/gif/intercom.gif", "pic/gif/alarm_live.gif"]


# --------------------------------------------------------------- main ------

def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(HERE, ".."))
    video_dir = os.path.join(root, "pic", "video")
    files = []

    def png(name, glyph, size, colour, background=None):
        write_png(os.path.join(video_dir, name), size, size, glyph_rgba(glyph, size, colour, background))
        files.append("pic/video/" + name)

    for pic, (plain, checked) in BAR.items():
        png("bar_%s_normal.png" % pic, plain, 22, NORMAL)
        png("bar_%s_hover.png" % pic, plain, 22, HOVER)
        png("bar_%s_checked.png" % pic, checked, 22, CHECKED if checked == plain else HOVER)
    png("close_normal.png", "close", 16, NORMAL)
    png("close_hover.png", "close", 16, RED)
    png("instant_playback.png", "instant", 16, CHECKED)
    for name in ("speaker_on", "speaker_off", "mic_on", "mic_off"):
        png(name + ".png", name, 24, HOVER if name.endswith("_on") else NORMAL)
    for name in ("link_auto", "link_manual", "link_click", "link_rect"):
        png(name + ".png", name, 24, NORMAL)
    files += write_gifs(root)

    qrc = ['<!DOCTYPE RCC><RCC version="1.0">', "<qresource prefix=\"/\">"]
    qrc += ["    <file>%s</file>" % f for f in sorted(files)]
    qrc += ["</qresource>", "</RCC>", ""]
    write_file(os.path.join(root, "video.qrc"), "\n".join(qrc).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
