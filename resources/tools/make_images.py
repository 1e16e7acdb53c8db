#!/usr/bin/env python3
"""Draws the client's built-in animations and status icons.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/gif/loading.gif      100x100 busy spinner, transparent background
  pic/gif/loading_s.gif    54x54 busy spinner, same design
  pic/gif/celebrate.gif    300x200 falling confetti, transparent background
  pic/status/msg_alarm.png 32x32 alert sign
  pic/status/msg_info.png  32x32 information sign
  pic/widget/import_normal.png  60x24 import arrow
  pic/central_control/course.png  541x152 project import picture

Python 3 standard library only: a small GIF89a encoder (LZW) and a PNG
writer (zlib). The output is deterministic.

Also writes the PTZ pictures, all under pic/ptz/, and their resource file
ptz.qrc:
  ptz-<dir>.png, ptz-stop.png    the panel's direction ring (39x39, the stop
                                 button 44x44): a disc with an arrow, its
                                 opaque part the button's mask; "-hover"
                                 variants with the arrow lit
  ptz_<dir>.png                  32x32 cursors of PTZ by mouse on a pane
  btn_<name>.png                 24x24 panel buttons; "_on" variants for a
                                 function that runs or a tab shown
"""

import math
import os
import random
import struct
import sys
import zlib


# ---------------------------------------------------------------- GIF ------

def lzw_encode(indices, min_code_size):
    """LZW-compresses a sequence of palette indices the way GIF expects.

    Returns the packed byte string (without the sub-block framing).
    """
    clear = 1 << min_code_size
    eoi = clear + 1

    out = bytearray()
    bit_buf = 0
    bit_count = 0

    def emit(code, width):
        nonlocal bit_buf, bit_count
        bit_buf |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buf & 0xFF)
            bit_buf >>= 8
            bit_count -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, eoi + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)

    prefix = b""
    for value in indices:
        candidate = prefix + bytes([value])
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            # The decoder widens one code later than the encoder adds it.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        prefix = bytes([value])
    if prefix:
        emit(table[prefix], width)
    emit(eoi, width)
    if bit_count:
        out.append(bit_buf & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for pos in range(0, len(data), 255):
        chunk = data[pos:pos + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def write_gif(path, width, height, palette, frames, delay_cs, transparent=0):
    """Writes an endlessly looping animated GIF.

    palette: list of (r, g, b), at most 256 entries.
    frames: list of bytearrays of width*height palette indices.
    delay_cs: frame delay in hundredths of a second.
    transparent: palette index drawn as transparent, or None.
    """
    if not 2 <= len(palette) <= 256:
        raise ValueError("palette must hold 2..256 colours")
    bits = max(1, math.ceil(math.log2(len(palette))))
    table_size = 1 << bits
    colours = list(palette) + [(0, 0, 0)] * (table_size - len(palette))

    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0)
    for r, g, b in colours:
        out += bytes((r, g, b))
    # Loop forever.
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"

    min_code_size = max(2, bits)
    for frame in frames:
        if len(frame) != width * height:
            raise ValueError("frame size does not match the image size")
        # Graphic control: dispose to background so transparent areas stay clear.
        flags = (2 << 2) | (1 if transparent is not None else 0)
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, flags, delay_cs,
                           transparent if transparent is not None else 0, 0)
        out += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
        out.append(min_code_size)
        out += sub_blocks(lzw_encode(frame, min_code_size))
    out.append(0x3B)
    write_file(path, bytes(out))


# ---------------------------------------------------------------- PNG ------

def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, rgba):
    """Writes an 8-bit RGBA PNG. rgba: bytes of width*height*4."""
    if len(rgba) != width * height * 4:
        raise ValueError("pixel data does not match the image size")
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)  # filter: none
        raw += rgba[y * stride:(y + 1) * stride]
    data = b"\x89PNG\r\n\x1a\n"
    data += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += png_chunk(b"IEND", b"")
    write_file(path, data)


def write_file(path, data):
    """Writes through a temporary file so that a failed run leaves no half file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def write_qrc(path, files):
    """Writes a resource list with the given files under the "/" prefix."""
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    qrc += ["    <file>%s</file>" % f for f in files]
    qrc += ["</qresource>", "</RCC>", ""]
    write_file(path, "\n".join(qrc).encode("utf-8"))


# ------------------------------------------------------------ drawing ------

def spinner_frames(size, count=12):
    """Twelve dots on a ring; the bright head moves one step per frame and
    leaves a fading tail."""
    levels = count
    # Index 0 transparent, then grey levels rising to white with a blue tint.
    palette = [(0, 0, 0)]
    for i in range(levels):
        t = (i + 1) / levels
        palette.append((int(70 + 185 * t), int(90 + 165 * t), int(110 + 145 * t)))

    centre = (size - 1) / 2.0
    ring = size * 0.36
    dot_r = size * 0.085
    dots = []
    for k in range(count):
        a = 2 * math.pi * k / count - math.pi / 2
        dots.append((centre + ring * math.cos(a), centre + ring * math.sin(a)))

    frames = []
    for f in range(count):
        pix = bytearray(size * size)
        for k, (cx, cy) in enumerate(dots):
            age = (f - k) % count          # 0 = head
            level = levels - age           # 1..levels
            # Tail dots shrink a little.
            r = dot_r * (0.55 + 0.45 * level / levels)
            x0, x1 = int(cx - r - 1), int(cx + r + 2)
            y0, y1 = int(cy - r - 1), int(cy + r + 2)
            for y in range(max(0, y0), min(size, y1)):
                for x in range(max(0, x0), min(size, x1)):
                    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                        pix[y * size + x] = level
        frames.append(pix)
    return palette, frames


def confetti_frames(width, height, count=16, pieces=70):
    """Confetti pieces that fall, sway and spin; the animation loops seamlessly."""
    rnd = random.Random(20240611)
    palette = [(0, 0, 0),
               (244, 67, 54), (255, 193, 7), (76, 175, 80), (33, 150, 243),
               (156, 39, 176), (255, 152, 0), (0, 188, 212), (255, 235, 59),
               (233, 30, 99), (255, 255, 255)]
    items = []
    for _ in range(pieces):
        items.append({
            "x": rnd.uniform(0, width),
            "y": rnd.uniform(0, height),
            "laps": rnd.choice((1, 1, 2)),        # screen heights per loop
            "sway": rnd.uniform(4, 14),
            "phase": rnd.uniform(0, 2 * math.pi),
            "spin": rnd.choice((-2, -1, 1, 2)),   # turns per loop
            "w": rnd.uniform(3, 7),
            "h": rnd.uniform(2, 4),
            "colour": rnd.randrange(1, len(palette)),
        })

    frames = []
    for f in range(count):
        t = f / count
        pix = bytearray(width * height)
        for it in items:
            cy = (it["y"] + t * it["laps"] * (height + 20)) % (height + 20) - 10
            cx = it["x"] + it["sway"] * math.sin(it["phase"] + 2 * math.pi * t)
            ang = it["phase"] + 2 * math.pi * it["spin"] * t
            ca, sa = math.cos(ang), math.sin(ang)
            hw, hh = it["w"] / 2, it["h"] / 2 * (0.3 + 0.7 * abs(math.cos(ang * 1.5)))
            reach = int(max(hw, hh) + 2)
            for y in range(max(0, int(cy) - reach), min(height, int(cy) + reach + 1)):
                for x in range(max(0, int(cx) - reach), min(width, int(cx) + reach + 1)):
                    dx, dy = x - cx, y - cy
                    u = dx * ca + dy * sa
                    v = -dx * sa + dy * ca
                    if abs(u) <= hw and abs(v) <= hh:
                        pix[y * width + x] = it["colour"]
        frames.append(pix)
    return palette, frames


def render_rgba(size, shade, samples=4, height=None):
    """Supersampled rendering of a size x size picture (size x height when
    height is given): shade(x, y) returns (r, g, b, a) or None."""
    width, height = size, height or size
    out = bytearray(width * height * 4)
    n = samples * samples
    for y in range(height):
        for x in range(width):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = shade(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    if c is not None:
                        r, g, b, a = c
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
            i = (y * width + x) * 4
            if acc[3]:
                out[i] = min(255, round(acc[0] / acc[3]))
                out[i + 1] = min(255, round(acc[1] / acc[3]))
                out[i + 2] = min(255, round(acc[2] / acc[3]))
                out[i + 3] = min(255, round(acc[3] / n))
    return bytes(out)


def coverage(width, height, inside, samples=4):
    """Anti-aliased coverage (0..1) of each pixel by the shape inside(x, y)."""
    out = []
    for y in range(height):
        row = []
        for x in range(width):
            hit = 0
            for sy in range(samples):
                for sx in range(samples):
                    if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                        hit += 1
            row.append(hit / (samples * samples))
        out.append(row)
    return out


def coverage_rgba(cov, colour):
    """One colour, its opacity from the coverage rows."""
    r, g, b = colour
    rgba = bytearray()
    for row in cov:
        for c in row:
            rgba += bytes((r, g, b, round(255 * c)))
    return bytes(rgba)


def dist_to_segment(px, py, ax, ay, bx, by):
    """Distance from the point to the segment a-b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_rounded_triangle(px, py, pts):
    # Sign test on the three edges.
    def side(a, b):
        return (b[0] - a[0]) * (py - a[1]) - (b[1] - a[1]) * (px - a[0])
    s1, s2, s3 = side(pts[0], pts[1]), side(pts[1], pts[2]), side(pts[2], pts[0])
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


# -------------------------------------------------------------- shapes ------
# Every shape is a predicate over a point in a 24-unit box. A picture is a
# list of (shape, colour) layers, topmost last; HOLE as the colour cuts
# through the layers below.

HOLE = None


def rect(x0, y0, x1, y1, r=0.0):
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        if r <= 0:
            return True
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def poly(*pts):
    def inside(x, y):
        hit = False
        n = len(pts)
        for i in range(n):
            (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
            if (ya > y) != (yb > y):
                if x < xa + (y - ya) * (xb - xa) / (yb - ya):
                    hit = not hit
        return hit
    return inside


def seg(xa, ya, xb, yb, w):
    half = w / 2.0

    def inside(x, y):
        dx, dy = xb - xa, yb - ya
        ll = dx * dx + dy * dy
        t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / ll))
        px, py = xa + t * dx, ya + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half * half
    return inside


def arc(cx, cy, r, w, a0, a1):
    """Ring segment between angles a0..a1 (degrees, 0 = right, clockwise on screen)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > w / 2.0:
            return False
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        return lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
    return inside


def shifted(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def draw_layers(layers, size, unit=24.0, height=None):
    """Layers drawn in a box of unit x unit, scaled to size x size pixels
    (size x height when height is given, at the same scale)."""
    scale = unit / size

    def shade(x, y):
        ux, uy = x * scale, y * scale
        for shape, colour in reversed(layers):
            if shape(ux, uy):
                return None if colour is HOLE else colour + (255,)
        return None
    return render_rgba(size, shade, height=height)


# ----------------------------------------------------------------- PTZ ------
# The PTZ panel's direction ring and buttons and the cursors of PTZ by mouse.

PTZ_DISC = (0x3A, 0x40, 0x49)
PTZ_DISC_EDGE = (0x5A, 0x63, 0x70)
PTZ_GLYPH = (0xC8, 0xCE, 0xD6)
PTZ_LIT = (0xFF, 0x99, 0x33)
PTZ_RED = (0xE8, 0x4A, 0x4A)

# Direction: (ring picture, cursor picture, dx, dy).
PTZ_DIRECTIONS = [
    ("up", "up", 0, -1), ("right-up", "rightup", 1, -1), ("right", "right", 1, 0),
    ("right-down", "rightbottom", 1, 1), ("down", "bottom", 0, 1), ("left-down", "leftbottom", -1, 1),
    ("left", "left", -1, 0), ("left-up", "leftup", -1, -1),
]


def ptz_arrow(c, r, dx, dy, colour):
    """A triangle at (c, c) pointing along (dx, dy), r its reach."""
    a = math.atan2(dy, dx)

    def at(dist, turn):
        return (c + dist * math.cos(a + turn), c + dist * math.sin(a + turn))
    return [(poly(at(r, 0), at(r * 0.7, 2.4), at(r * 0.25, math.pi), at(r * 0.7, -2.4)), colour)]


def ptz_ring_button(dx, dy, lit):
    """39 pixel box: a disc of radius 13.5 with its arrow."""
    layers = [(circle(19.5, 19.5, 13.5), PTZ_DISC_EDGE), (circle(19.5, 19.5, 12.3), PTZ_DISC)]
    return layers + ptz_arrow(19.5, 9.5, dx, dy, PTZ_LIT if lit else PTZ_GLYPH)


def ptz_stop_button(lit):
    """44 pixel box: a disc of radius 19 with a square."""
    return [(circle(22, 22, 19), PTZ_DISC_EDGE), (circle(22, 22, 17.6), PTZ_DISC),
            (rect(16, 16, 28, 28, 2), PTZ_LIT if lit else PTZ_GLYPH)]


def ptz_cursor(dx, dy):
    """32 pixel cursor: an arrow with a dark outline, hot spot in the middle."""
    return ptz_arrow(16, 15, dx, dy, (0x20, 0x20, 0x20)) + ptz_arrow(16, 12.5, dx, dy, PTZ_LIT)


def ptz_cube(c):
    front = [(5, 9), (15, 9), (15, 19), (5, 19)]
    back = [(x + 4, y - 4) for x, y in front]
    layers = []
    for pts in (front, back):
        for i in range(4):
            (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % 4]
            layers.append((seg(xa, ya, xb, yb, 1.8), c))
    for (xa, ya), (xb, yb) in zip(front, back):
        layers.append((seg(xa, ya, xb, yb, 1.8), c))
    return layers


def ptz_glyph(name, c):
    """A 24-unit button picture in colour c."""
    if name == "plus":
        return [(rect(11, 5, 13, 19, 0.8), c), (rect(5, 11, 19, 13, 0.8), c)]
    if name == "minus":
        return [(rect(5, 11, 19, 13, 0.8), c)]
    if name == "focus":
        return [(ring(12, 12, 8.5, 6.7), c), (circle(12, 12, 2.2), c)] + [
            (seg(12 + 6 * math.cos(a), 12 + 6 * math.sin(a), 12 + 11 * math.cos(a), 12 + 11 * math.sin(a), 1.8), c)
            for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)]
    if name == "zoom":
        return [(ring(10, 10, 6.8, 4.8), c), (seg(14.8, 14.8, 20, 20, 3), c)]
    if name == "3d":
        return ptz_cube(c)
    if name == "ir":
        rays = [(seg(12 + 6.5 * math.cos(a), 12 + 6.5 * math.sin(a), 12 + 9.5 * math.cos(a), 12 + 9.5 * math.sin(a), 1.8), c)
                for a in (i * math.pi / 4 for i in range(8))]
        return [(circle(12, 12, 4), c)] + rays
    if name == "wiper":
        return [(arc(12, 19, 11, 2, 200, 340), c), (seg(12, 19, 6.5, 9.5, 2.4), c), (circle(12, 19, 2), c)]
    if name == "heat":
        layers = []
        for x in (7, 12, 17):
            pts = [(x, 5), (x + 2, 8), (x, 11), (x + 2, 14), (x, 17), (x + 2, 20)]
            layers += [(seg(xa, ya, xb, yb, 1.8), c) for (xa, ya), (xb, yb) in zip(pts, pts[1:])]
        return layers
    if name == "light":
        return [(circle(12, 10, 6), c), (rect(9, 15, 15, 19.5, 1), c), (rect(10, 20.5, 14, 21.5, 0.5), c),
                (circle(12, 10, 3.5), HOLE)]
    if name == "snow":
        layers = []
        for i in range(3):
            a = math.pi / 2 + i * math.pi / 3
            dx, dy = 8.5 * math.cos(a), 8.5 * math.sin(a)
            layers.append((seg(12 - dx, 12 - dy, 12 + dx, 12 + dy, 1.8), c))
        return layers + [(circle(12, 12, 2), c)]
    if name == "delete":
        return [(seg(6.5, 6.5, 17.5, 17.5, 2.4), c), (seg(17.5, 6.5, 6.5, 17.5, 2.4), c)]
    if name == "edit":
        return [(seg(7, 17, 17, 7, 3.2), c), (poly((4.5, 19.5), (5.5, 15.5), (8.5, 18.5)), c)]
    if name == "goto":
        return [(seg(4, 12, 14, 12, 2.4), c), (poly((12, 6.5), (20, 12), (12, 17.5)), c)]
    if name == "start":
        return [(poly((8, 5.5), (19, 12), (8, 18.5)), c)]
    if name == "record":
        return [(ring(12, 12, 8.5, 6.8), c), (circle(12, 12, 4.5), PTZ_RED)]
    if name == "stop":
        return [(rect(6.5, 6.5, 17.5, 17.5, 1.5), c)]
    if name == "close":
        return [(seg(7, 7, 17, 17, 1.8), c), (seg(17, 7, 7, 17, 1.8), c)]
    if name == "preset":
        return [(circle(12, 9.5, 6), c), (poly((6.8, 12.5), (17.2, 12.5), (12, 21)), c), (circle(12, 9.5, 2.3), HOLE)]
    if name == "patrol":
        return [(arc(12, 12, 7, 2.2, 40, 320), c), (poly((17, 2.5), (21.5, 9.5), (13.5, 9.5)), c),
                (circle(12, 12, 2), c)]
    if name == "guard":
        return [(poly((12, 3.5), (19.5, 6.5), (18.5, 14), (12, 20.5), (5.5, 14), (4.5, 6.5)), c),
                (poly((12, 6.5), (16.5, 8.3), (15.8, 13.2), (12, 17.3)), HOLE)]
    if name == "expand":
        return [(seg(6, 9, 12, 15, 2.4), c), (seg(12, 15, 18, 9, 2.4), c)]
    if name == "collapse":
        return [(seg(6, 15, 12, 9, 2.4), c), (seg(12, 9, 18, 15, 2.4), c)]
    raise ValueError("no drawing for " + name)


PTZ_BUTTONS = ["plus", "minus", "focus", "zoom", "delete", "edit", "goto", "start", "record", "stop", "close", "guard",
           "expand", "collapse"]
# Functions and tabs with a lit variant.
PTZ_SWITCHES = ["3d", "ir", "wiper", "heat", "light", "snow", "preset", "patrol"]


def write_ptz_pictures(root):
    """Writes the PTZ pictures under pic/ptz/ and their resource file ptz.qrc."""
    files = []

    def put(rel, size, layers, unit=24.0):
        write_png(os.path.join(root, rel), size, size, draw_layers(layers, size, unit))
        files.append(rel)

    for ring_name, cursor_name, dx, dy in PTZ_DIRECTIONS:
        put("pic/ptz/ptz-%s.png" % ring_name, 39, ptz_ring_button(dx, dy, False), 39)
        put("pic/ptz/ptz-%s-hover.png" % ring_name, 39, ptz_ring_button(dx, dy, True), 39)
        put("pic/ptz/ptz_%s.png" % cursor_name, 32, ptz_cursor(dx, dy), 32)
    put("pic/ptz/ptz-stop.png", 44, ptz_stop_button(False), 44)
    put("pic/ptz/ptz-stop-hover.png", 44, ptz_stop_button(True), 44)
    for name in PTZ_BUTTONS:
        put("pic/ptz/btn_%s.png" % name, 24, ptz_glyph(name, PTZ_GLYPH))
    for name in PTZ_SWITCHES:
        put("pic/ptz/btn_%s.png" % name, 24, ptz_glyph(name, PTZ_GLYPH))
        put("pic/ptz/btn_%s_on.png" % name, 24, ptz_glyph(name, PTZ_LIT))
    write_qrc(os.path.join(root, "ptz.qrc"), sorted(files))


def alarm_icon(size=32):
    top = (size / 2, 2.5)
    left = (1.5, size - 3.0)
    right = (size - 1.5, size - 3.0)
    red_top, red_bottom = (255, 112, 40), (220, 38, 32)

    def shade(x, y):
        if not inside_rounded_triangle(x, y, (top, right, left)):
            return None
        # Exclamation mark: a bar and a dot.
        cx = size / 2
        if abs(x - cx) <= 1.7 and 10.5 <= y <= 20.5:
            return (255, 255, 255, 255)
        if (x - cx) ** 2 + (y - 24.5) ** 2 <= 1.9 ** 2:
            return (255, 255, 255, 255)
        t = (y - top[1]) / (left[1] - top[1])
        return tuple(int(a + (b - a) * t) for a, b in zip(red_top, red_bottom)) + (255,)
    return render_rgba(size, shade)


def info_icon(size=32):
    c = (size / 2, size / 2)
    radius = size / 2 - 1.5
    blue_top, blue_bottom = (66, 165, 245), (21, 101, 192)

    def shade(x, y):
        d2 = (x - c[0]) ** 2 + (y - c[1]) ** 2
        if d2 > radius * radius:
            return None
        # The letter "i": a dot and a stem with a small foot.
        if (x - c[0]) ** 2 + (y - 9.0) ** 2 <= 2.1 ** 2:
            return (255, 255, 255, 255)
        if abs(x - c[0]) <= 1.7 and 13.0 <= y <= 24.0:
            return (255, 255, 255, 255)
        if abs(x - c[0]) <= 3.6 and 22.5 <= y <= 24.0:
            return (255, 255, 255, 255)
        t = (y - (c[1] - radius)) / (2 * radius)
        return tuple(int(a + (b - a) * t) for a, b in zip(blue_top, blue_bottom)) + (255,)
    return render_rgba(size, shade)


def import_arrow(width=60, height=24):
    """Two chevrons pointing right: moves the picked items into the list."""
    cy = height / 2

    def inside(x, y):
        for left in (18.0, 30.0):
            if dist_to_segment(x, y, left, cy - 7, left + 8, cy) <= 1.6:
                return True
            if dist_to_segment(x, y, left + 8, cy, left, cy + 7) <= 1.6:
                return True
        return False
    return coverage_rgba(coverage(width, height, inside), (220, 226, 235))


def central_control_course(width=541, height=152):
    """The project import panel's picture: a folder marked "project"
    receiving a document, an arrow, and a monitor with a reload sign. Light
    strokes on a transparent ground (the panel paints #14151B beneath)."""
    line = (0x9A, 0xA4, 0xB8, 255)
    accent = (0x2F, 0x8C, 0xFF, 255)
    half = 3.0 / 2

    def rect_edge(px, py, x0, y0, x1, y1):
        return min(dist_to_segment(px, py, x0, y0, x1, y0), dist_to_segment(px, py, x1, y0, x1, y1),
                   dist_to_segment(px, py, x1, y1, x0, y1), dist_to_segment(px, py, x0, y1, x0, y0))

    def shade(px, py):
        # Folder: tab and body, with the word "project" hinted as a bar.
        if rect_edge(px, py, 20, 40, 170, 132) <= half:
            return line
        if (dist_to_segment(px, py, 20, 40, 30, 26) <= half or dist_to_segment(px, py, 30, 26, 80, 26) <= half
                or dist_to_segment(px, py, 80, 26, 90, 40) <= half):
            return line
        if 50 <= px <= 140 and 96 <= py <= 106:
            return accent
        # Document going into the folder, with its lines.
        if rect_edge(px, py, 70, 8, 120, 70) <= half:
            return line
        for y in (24, 36, 48):
            if dist_to_segment(px, py, 80, y, 110, y) <= 1.2:
                return line
        # Arrow.
        if dist_to_segment(px, py, 215, 80, 300, 80) <= 2 * half:
            return accent
        if dist_to_segment(px, py, 300, 80, 280, 62) <= 2 * half or dist_to_segment(px, py, 300, 80, 280, 98) <= 2 * half:
            return accent
        # Monitor with its stand.
        if rect_edge(px, py, 345, 20, 515, 118) <= half:
            return line
        if dist_to_segment(px, py, 430, 118, 430, 134) <= half or dist_to_segment(px, py, 395, 136, 465, 136) <= half:
            return line
        # Reload sign: an open ring with an arrow head.
        r = math.hypot(px - 430, py - 69)
        ang = math.degrees(math.atan2(py - 69, px - 430)) % 360
        if abs(r - 24) <= half and not (300 <= ang <= 350):
            return accent
        tip_x, tip_y = 430 + 24 * math.cos(math.radians(300)), 69 + 24 * math.sin(math.radians(300))
        if dist_to_segment(px, py, tip_x, tip_y, tip_x - 10, tip_y - 2) <= half or \
                dist_to_segment(px, py, tip_x, tip_y, tip_x + 2, tip_y + 10) <= half:
            return accent
        return None
    return render_rgba(width, shade, samples=2, height=height)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    gif_dir = os.path.join(root, "pic", "gif")
    status_dir = os.path.join(root, "pic", "status")

    palette, frames = spinner_frames(100)
    write_gif(os.path.join(gif_dir, "loading.gif"), 100, 100, palette, frames, 8)
    palette, frames = spinner_frames(54)
    write_gif(os.path.join(gif_dir, "loading_s.gif"), 54, 54, palette, frames, 8)
    palette, frames = confetti_frames(300, 200)
    write_gif(os.path.join(gif_dir, "celebrate.gif"), 300, 200, palette, frames, 6)
    write_ptz_pictures(root)

    write_png(os.path.join(status_dir, "msg_alarm.png"), 32, 32, alarm_icon())
    write_png(os.path.join(status_dir, "msg_info.png"), 32, 32, info_icon())
    write_png(os.path.join(root, "pic", "widget", "import_normal.png"), 60, 24, import_arrow())
    write_png(os.path.join(root, "pic", "central_control", "course.png"), 541, 152, central_control_course())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
