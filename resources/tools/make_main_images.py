#!/usr/bin/env python3
"""Draws the pictures of the main window's widgets.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/control_panel/*.png  64x64 module icons: a white sign on a rounded
                           square in the module's colour
  pic/tab/*.png            24x24 page tab icons, white (normal) and blue
                           (current)
  pic/title/*.png          24x24 title bar buttons (lock, settings, manual,
                           service, minimise, user)
  pic/service/*.png        32x32 contact icons and two 96x96 code pictures

Python 3 standard library only (PNG writer of make_images.py). The output
is deterministic.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_images import render_rgba, write_png  # noqa: E402


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# ---------------------------------------------------------- signs ------
# Each sign is a predicate over the unit square (u, v in 0..1).

def sign_circle(u, v):
    return (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.16


def sign_ring(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    return 0.26 <= d <= 0.38


def sign_play(u, v):
    return 0.28 <= u <= 0.75 and abs(v - 0.5) <= (0.75 - u) * 0.62


def sign_screen(u, v):
    frame = 0.15 <= u <= 0.85 and 0.2 <= v <= 0.68
    inner = 0.22 <= u <= 0.78 and 0.27 <= v <= 0.61
    stand = 0.45 <= u <= 0.55 and 0.68 <= v <= 0.8 or 0.32 <= u <= 0.68 and 0.78 <= v <= 0.84
    return frame and not inner or stand


def sign_grid(u, v):
    if not (0.15 <= u <= 0.85 and 0.15 <= v <= 0.85):
        return False
    gu = (u - 0.15) / 0.7 * 3
    gv = (v - 0.15) / 0.7 * 3
    return (gu % 1) < 0.8 and (gv % 1) < 0.8


def sign_bell(u, v):
    body = 0.28 <= u <= 0.72 and 0.3 <= v <= 0.68 and (u - 0.5) ** 2 / 0.05 + (v - 0.62) ** 2 / 0.2 <= 1.2
    rim = 0.2 <= u <= 0.8 and 0.66 <= v <= 0.72
    clap = (u - 0.5) ** 2 + (v - 0.79) ** 2 <= 0.004
    return body or rim or clap


def sign_gear(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    a = math.atan2(v - 0.5, u - 0.5)
    teeth = 0.36 if (math.cos(a * 8) > 0.3) else 0.29
    return 0.12 <= d <= teeth


def sign_pin(u, v):
    head = (u - 0.5) ** 2 + (v - 0.4) ** 2 <= 0.05 and (u - 0.5) ** 2 + (v - 0.4) ** 2 >= 0.012
    tip = abs(u - 0.5) <= (0.82 - v) * 0.45 and 0.5 <= v <= 0.82
    return head or tip


def sign_bars(u, v):
    for i, h in enumerate((0.35, 0.55, 0.75)):
        x0 = 0.2 + i * 0.22
        if x0 <= u <= x0 + 0.14 and 0.85 - h <= v <= 0.85:
            return True
    return False


def sign_person(u, v):
    head = (u - 0.5) ** 2 + (v - 0.33) ** 2 <= 0.018
    body = (u - 0.5) ** 2 / 0.09 + (v - 0.8) ** 2 / 0.09 <= 1 and v <= 0.8
    return head or body


def sign_doc(u, v):
    page = 0.25 <= u <= 0.75 and 0.15 <= v <= 0.85
    lines = any(abs(v - y) <= 0.025 for y in (0.35, 0.5, 0.65)) and 0.33 <= u <= 0.67
    return page and not lines


def sign_wave(u, v):
    return abs(v - 0.5 - 0.15 * math.sin((u - 0.15) * 2 * math.pi * 1.5)) <= 0.06 and 0.12 <= u <= 0.88


def sign_lock(u, v):
    body = 0.25 <= u <= 0.75 and 0.45 <= v <= 0.85
    d = math.hypot(u - 0.5, v - 0.45)
    shackle = 0.15 <= d <= 0.22 and v <= 0.45
    hole = (u - 0.5) ** 2 + (v - 0.62) ** 2 <= 0.003
    return (body and not hole) or shackle


def sign_question(u, v):
    d = math.hypot(u - 0.5, v - 0.36)
    arc = 0.13 <= d <= 0.21 and not (u < 0.5 and v > 0.36)
    stem = 0.45 <= u <= 0.55 and 0.5 <= v <= 0.66
    dot = (u - 0.5) ** 2 + (v - 0.8) ** 2 <= 0.004
    return arc or stem or dot


def sign_headset(u, v):
    d = math.hypot(u - 0.5, v - 0.55)
    band = 0.28 <= d <= 0.34 and v <= 0.55
    cups = (0.14 <= u <= 0.28 or 0.72 <= u <= 0.86) and 0.5 <= v <= 0.78
    return band or cups


def sign_minus(u, v):
    return 0.25 <= u <= 0.75 and 0.47 <= v <= 0.55


def sign_chat(u, v):
    bubble = (u - 0.5) ** 2 / 0.12 + (v - 0.45) ** 2 / 0.07 <= 1
    tail = 0.3 <= u <= 0.42 and 0.6 <= v <= 0.8 and u - 0.3 <= (0.8 - v)
    return bubble or tail


def sign_phone(u, v):
    d = math.hypot(u - 0.3, v - 0.7)
    return 0.4 <= d <= 0.55 and u > 0.3 and v < 0.7 or (u - 0.3) ** 2 + (v - 0.7) ** 2 <= 0.01


MODULES = [
    ("live", "#55a1f2", sign_play),
    ("playback", "#9cc969", sign_ring),
    ("map", "#5080e6", sign_pin),
    ("wall", "#9177f2", sign_grid),
    ("view", "#67a4e0", sign_screen),
    ("alarmcfg", "#f28d7e", sign_gear),
    ("alarmrcd", "#f06e6e", sign_bell),
    ("syscfg", "#7c94aa", sign_gear),
    ("patrol", "#5ec1c3", sign_ring),
    ("intercom", "#6291fc", sign_wave),
    ("people_counting", "#806bed", sign_bars),
    ("alarm_dev", "#ed6f6d", sign_bell),
    ("access_ctrl", "#4b94fa", sign_lock),
    ("face", "#446cfc", sign_person),
    ("bayonet", "#ffb34f", sign_screen),
    ("device", "#4f8fd8", sign_grid),
    ("user", "#5aa6c8", sign_person),
    ("recplan", "#6c8fd6", sign_bars),
    ("log", "#7a88a8", sign_doc),
    ("view_ctrl", "#5f7fe0", sign_screen),
    ("behavior", "#ffad71", sign_person),
    ("mix", "#ffac69", sign_circle),
    ("resource_num", "#5d9ad0", sign_doc),
    ("kvm", "#6a7fd0", sign_screen),
    ("env_ctrl", "#4fb0a0", sign_wave),
]

TABS = [
    ("wall", "wall_selected", sign_grid),
    ("screen_control", "screen_control_selected", sign_screen),
    ("round_resource", "round_resource_selected", sign_ring),
    ("device_management", "device_management_selected", sign_grid),
    ("user_ctrl", "user_ctrl_select", sign_person),
    ("resorder_unsel", "resorder_sel", sign_doc),
    ("operator_ctrl", "operator_ctrl_select", sign_screen),
    ("env_ctrl", "env_ctrl_sel", sign_wave),
]

TITLE = [
    ("lock", sign_lock),
    ("config", sign_gear),
    ("manual", sign_question),
    ("service", sign_headset),
    ("min", sign_minus),
    ("user", sign_person),
]

SERVICE = [
    ("custom_qq", "#4b94fa", sign_chat),
    ("custom_wechat", "#2fb36b", sign_chat),
    ("custom_hotline", "#ff8a3d", sign_phone),
    ("custom_support", "#6a7fd0", sign_headset),
]


def tile_icon(size, colour, sign):
    bg = hex_rgb(colour)
    radius = size * 0.19

    def shade(x, y):
        # rounded square
        cx = min(max(x, radius), size - radius)
        cy = min(max(y, radius), size - radius)
        if (x - cx) ** 2 + (y - cy) ** 2 > radius ** 2:
            return None
        u, v = x / size, y / size
        if sign(u, v):
            return (255, 255, 255, 255)
        return bg + (255,)

    return render_rgba(size, shade, samples=2)


def plain_icon(size, colour, sign):
    fg = hex_rgb(colour)

    def shade(x, y):
        return fg + (255,) if sign(x / size, y / size) else None

    return render_rgba(size, shade, samples=3)


def round_icon(size, colour, sign):
    bg = hex_rgb(colour)

    def shade(x, y):
        r = size / 2
        if (x - r) ** 2 + (y - r) ** 2 > r * r:
            return None
        return (255, 255, 255, 255) if sign(x / size, y / size) else bg + (255,)

    return render_rgba(size, shade, samples=3)


def code_picture(size, seed):
    """A square pattern of cells with three corner marks: a stand-in for a
    contact code."""
    cells = 21
    cell = size / cells
    state = seed

    bits = []
    for _ in range(cells * cells):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        bits.append((state >> 16) & 1)

    def mark(i, j):
        for mi, mj in ((0, 0), (0, cells - 7), (cells - 7, 0)):
            if mi <= i < mi + 7 and mj <= j < mj + 7:
                a, b = i - mi, j - mj
                return a in (0, 6) or b in (0, 6) or (2 <= a <= 4 and 2 <= b <= 4)
        return None

    out = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            i, j = int(y / cell), int(x / cell)
            m = mark(i, j)
            dark = m if m is not None else bits[i * cells + j]
            c = 0 if dark else 255
            k = (y * size + x) * 4
            out[k:k + 4] = bytes((c, c, c, 255))
    return bytes(out)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for name, colour, sign in MODULES:
        write_png(os.path.join(root, "pic", "control_panel", name + ".png"), 64, 64, tile_icon(64, colour, sign))
    for normal, selected, sign in TABS:
        write_png(os.path.join(root, "pic", "tab", normal + ".png"), 24, 24, plain_icon(24, "#FFFFFF", sign))
        write_png(os.path.join(root, "pic", "tab", selected + ".png"), 24, 24, plain_icon(24, "#398DFF", sign))
    for name, sign in TITLE:
        write_png(os.path.join(root, "pic", "title", name + ".png"), 24, 24, plain_icon(24, "#D8DEE8", sign))
        write_png(os.path.join(root, "pic", "title", name + "_hover.png"), 24, 24, plain_icon(24, "#398DFF", sign))
    for name, colour, sign in SERVICE:
        write_png(os.path.join(root, "pic", "service", name + ".png"), 32, 32, round_icon(32, colour, sign))
    write_png(os.path.join(root, "pic", "service", "custom_qqrcode.png"), 84, 84, code_picture(84, 7))
    write_png(os.path.join(root, "pic", "service", "custom_wechatrcode.png"), 84, 84, code_picture(84, 11))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
