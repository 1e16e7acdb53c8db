#!/usr/bin/env python3
"""Draws the pictures of the wall operation page.

Writes, relative to the resources folder (or the folder given as the only
argument):
  pic/tab/<entry>_sidebar.png        24x24 icons of the resource side bar
  pic/wallpage/patrol_<kind>_<state>.png
                                     72x72 round buttons of the sequence
                                     overlay: pause, resume, stop; states
                                     normal, hover, disable
  pic/wallpage/wall_add_<state>.png  16x16 plus of the add-wall button
  pic/wallpage/wall_more_<state>.png 24x24 double chevron of the overflow
                                     menu button
  pic/wallpage/wall_menu_<state>.png 12x12 small arrow of a wall button
  pic/wallpage/ctrl_<name>_<state>.png
                                     24x24 buttons of the window control
                                     bar (layouts, play, pause, stop,
                                     audio, order, lock, full screen,
                                     sequence stepping); states normal,
                                     hover, disable
  pic/button/{star_white,star_orange,picture_preview,more_set_normal,
              set_format_normal,audio_normal}.png
                                     16x16 node buttons and menu icons of
                                     the channel panel
  pic/wallpage/{play_to_screen,play_to_wall,group_manage}_<state>.png
                                     20x20 tool strip buttons of the
                                     channel panel frame
  pic/button/play_<state>.png        24x24 start button of a scene row;
                                     states normal, active
  pic/wallpage/panel_<tool>_<state>.png
                                     24x24 tools of the wall control panel
                                     that the shared pictures lack; states
                                     normal, hover
and resources/wallpage.qrc listing them.

Python 3 standard library only; the output is deterministic.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import dist_to_segment, render_rgba, write_png, write_qrc  # noqa: E402

ICON = (0xD8, 0xDC, 0xE2, 255)
PEN = 1.6


def line(x, y, ax, ay, bx, by, pen=PEN):
    return dist_to_segment(x, y, ax, ay, bx, by) <= pen / 2


def rect(x, y, x0, y0, x1, y1, pen=PEN):
    outer = x0 - pen / 2 <= x <= x1 + pen / 2 and y0 - pen / 2 <= y <= y1 + pen / 2
    inner = x0 + pen / 2 < x < x1 - pen / 2 and y0 + pen / 2 < y < y1 - pen / 2
    return outer and not inner


def ring(x, y, cx, cy, r, pen=PEN):
    return abs(math.hypot(x - cx, y - cy) - r) <= pen / 2


def disc(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def filled_triangle(x, y, pts):
    (ax, ay), (bx, by), (cx, cy) = pts
    d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
    d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
    d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


# ---- side bar icons, 24x24 ----

def camera(x, y):
    # a box camera on a short post
    return (rect(x, y, 3.5, 6.5, 15.5, 13.5)
            or line(x, y, 15.5, 8.5, 20.5, 6.5) or line(x, y, 20.5, 6.5, 20.5, 13.5)
            or line(x, y, 20.5, 13.5, 15.5, 11.5)
            or line(x, y, 9.5, 13.5, 9.5, 18.5) or line(x, y, 5.5, 18.5, 13.5, 18.5))


def star(x, y):
    pts = []
    for i in range(10):
        r = 9.0 if i % 2 == 0 else 3.8
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((12 + r * math.cos(a), 12.5 + r * math.sin(a)))
    return any(line(x, y, *pts[i], *pts[(i + 1) % 10]) for i in range(10))


def clock(x, y):
    return ring(x, y, 12, 12, 8.5) or line(x, y, 12, 12, 12, 6.5) or line(x, y, 12, 12, 16, 14)


def view(x, y):
    # a window split in four
    return rect(x, y, 3.5, 4.5, 20.5, 19.5) or line(x, y, 12, 4.5, 12, 19.5) or line(x, y, 3.5, 12, 20.5, 12)


def sequence(x, y):
    # three stacked frames with a forward arrow
    return (rect(x, y, 3.5, 8.5, 14.5, 18.5) or line(x, y, 6.5, 5.5, 17.5, 5.5)
            or line(x, y, 17.5, 5.5, 17.5, 15.5)
            or line(x, y, 17.5, 12.0, 21.0, 12.0) or line(x, y, 21.0, 12.0, 19.3, 10.3)
            or line(x, y, 21.0, 12.0, 19.3, 13.7))


def view_sequence(x, y):
    # a four-way view with a circular arrow
    return (rect(x, y, 3.5, 3.5, 13.5, 13.5) or line(x, y, 8.5, 3.5, 8.5, 13.5)
            or line(x, y, 3.5, 8.5, 13.5, 8.5)
            or (ring(x, y, 15.5, 15.5, 5.0) and not (x < 15.5 and y < 15.5))
            or line(x, y, 15.5, 10.5, 13.8, 9.0) or line(x, y, 15.5, 10.5, 13.8, 12.0))


def alarm_input(x, y):
    # a bell with an arrow into it
    return ((ring(x, y, 13, 11, 6.0) and y <= 11) or line(x, y, 7, 11, 7, 16) or line(x, y, 19, 11, 19, 16)
            or line(x, y, 5.5, 16.5, 20.5, 16.5) or disc(x, y, 13, 19.2, 1.5)
            or line(x, y, 1.5, 5.5, 6.0, 5.5) or line(x, y, 6.0, 5.5, 4.5, 4.0) or line(x, y, 6.0, 5.5, 4.5, 7.0))


def alarm_output(x, y):
    # a bell with an arrow out of it
    return ((ring(x, y, 11, 11, 6.0) and y <= 11) or line(x, y, 5, 11, 5, 16) or line(x, y, 17, 11, 17, 16)
            or line(x, y, 3.5, 16.5, 18.5, 16.5) or disc(x, y, 11, 19.2, 1.5)
            or line(x, y, 18.0, 5.5, 22.5, 5.5) or line(x, y, 22.5, 5.5, 21.0, 4.0)
            or line(x, y, 22.5, 5.5, 21.0, 7.0))


def device(x, y):
    # a recorder box with two lamps
    return (rect(x, y, 2.5, 7.5, 21.5, 16.5) or disc(x, y, 6.5, 12, 1.4) or disc(x, y, 10.5, 12, 1.4)
            or line(x, y, 14, 12, 18.5, 12))


def door(x, y):
    return (rect(x, y, 5.5, 3.5, 18.5, 20.5) or line(x, y, 5.5, 3.5, 14.5, 6.0) or line(x, y, 14.5, 6.0, 14.5, 20.5)
            or disc(x, y, 12.5, 12.5, 1.2))


def signal_source(x, y):
    # a monitor with an input arrow
    return (rect(x, y, 5.5, 4.5, 21.5, 15.5) or line(x, y, 13.5, 15.5, 13.5, 19.5) or line(x, y, 9.5, 19.5, 17.5, 19.5)
            or line(x, y, 1.5, 10.0, 10.5, 10.0) or line(x, y, 10.5, 10.0, 8.5, 8.0)
            or line(x, y, 10.5, 10.0, 8.5, 12.0))


def scene(x, y):
    # a wall of screens with a large window over it
    return (rect(x, y, 2.5, 4.5, 21.5, 19.5) or line(x, y, 12, 4.5, 12, 19.5) or line(x, y, 2.5, 12, 21.5, 12)
            or (6.0 <= x <= 15.0 and 8.0 <= y <= 15.5))


def scene_sequence(x, y):
    # the scene picture with a clock face
    return (rect(x, y, 2.5, 4.5, 15.5, 15.5) or line(x, y, 9, 4.5, 9, 15.5) or line(x, y, 2.5, 10, 15.5, 10)
            or ring(x, y, 16.5, 16.5, 5.0) or line(x, y, 16.5, 16.5, 16.5, 13.5)
            or line(x, y, 16.5, 16.5, 18.8, 17.5))


SIDEBAR = {
    "video_channel": camera,
    "favorites": star,
    "history": clock,
    "view": view,
    "sequence_resource": sequence,
    "view_sequence": view_sequence,
    "alarm_input": alarm_input,
    "alarm_output": alarm_output,
    "alarm_device": device,
    "door_access_control": door,
    "signal_source": signal_source,
    "scene": scene,
    "scene_sequence": scene_sequence,
}

# ---- sequence overlay buttons, 72x72 ----

BUTTON_STATES = {
    "normal": ((0x2B, 0x31, 0x3B, 230), (0xFF, 0xFF, 0xFF, 255)),
    "hover": ((0x62, 0xA8, 0xF6, 240), (0xFF, 0xFF, 0xFF, 255)),
    "disable": ((0x2B, 0x31, 0x3B, 160), (0x7A, 0x82, 0x90, 255)),
}


def round_button(glyph, back, fore):
    def shade(x, y):
        if not disc(x, y, 36, 36, 34):
            return None
        if glyph(x, y):
            return fore
        if ring(x, y, 36, 36, 33, 2.0):
            return (0x5A, 0x70, 0x91, 255)
        return back
    return shade


def pause_glyph(x, y):
    return (25 <= x <= 32 and 24 <= y <= 48) or (40 <= x <= 47 and 24 <= y <= 48)


def resume_glyph(x, y):
    return filled_triangle(x, y, [(28, 22), (28, 50), (51, 36)])


def stop_glyph(x, y):
    return 25 <= x <= 47 and 25 <= y <= 47


BUTTONS = {"pause": pause_glyph, "resume": resume_glyph, "stop": stop_glyph}

# ---- wall list bar ----

SMALL_STATES = {
    "normal": (0xD8, 0xDC, 0xE2, 255),
    "hover": (0x62, 0xA8, 0xF6, 255),
}


def plus(x, y):
    return line(x, y, 8, 2.5, 8, 13.5, 2.0) or line(x, y, 2.5, 8, 13.5, 8, 2.0)


def double_chevron(x, y):
    return (line(x, y, 7, 6.5, 12, 11.5, 2.0) or line(x, y, 12, 11.5, 17, 6.5, 2.0)
            or line(x, y, 7, 12.5, 12, 17.5, 2.0) or line(x, y, 12, 17.5, 17, 12.5, 2.0))


def small_arrow(x, y):
    return filled_triangle(x, y, [(2.5, 4.0), (9.5, 4.0), (6.0, 8.5)])


# ---- window control bar, 24x24 ----

CTRL_STATES = {
    "normal": (0xD8, 0xDC, 0xE2, 255),
    "hover": (0x62, 0xA8, 0xF6, 255),
    "disable": (0x5C, 0x62, 0x6C, 255),
}


def grid_of(n):
    # an n x n split window
    def shape(x, y):
        if rect(x, y, 3.5, 3.5, 20.5, 20.5):
            return True
        step = 17.0 / n
        for i in range(1, n):
            c = 3.5 + i * step
            if line(x, y, c, 3.5, c, 20.5, 1.2) or line(x, y, 3.5, c, 20.5, c, 1.2):
                return True
        return False
    return shape


def layout_more(x, y):
    # a split window with three dots beside it
    return (rect(x, y, 2.5, 4.5, 14.5, 16.5) or line(x, y, 8.5, 4.5, 8.5, 16.5) or line(x, y, 2.5, 10.5, 14.5, 10.5)
            or disc(x, y, 18.5, 19.0, 1.3) or disc(x, y, 18.5, 14.5, 1.3) or disc(x, y, 18.5, 10.0, 1.3))


def play(x, y):
    return filled_triangle(x, y, [(7.5, 4.5), (7.5, 19.5), (19.5, 12.0)])


def pause(x, y):
    return (6.5 <= x <= 10.0 and 5.0 <= y <= 19.0) or (14.0 <= x <= 17.5 and 5.0 <= y <= 19.0)


def stop(x, y):
    return 6.0 <= x <= 18.0 and 6.0 <= y <= 18.0


def audio(x, y):
    # a speaker with two sound waves
    body = filled_triangle(x, y, [(4.0, 12.0), (12.0, 4.5), (12.0, 19.5)]) or (3.5 <= x <= 8.0 and 9.0 <= y <= 15.0)
    waves = (ring(x, y, 12.0, 12.0, 4.5) or ring(x, y, 12.0, 12.0, 8.0)) and x > 14.0
    return body or waves


def layer_top(x, y):
    # two sheets, the front one filled, an arrow up
    return ((9.5 <= x <= 20.5 and 9.5 <= y <= 20.5) or rect(x, y, 3.5, 3.5, 14.5, 14.5) and (x < 9.5 or y < 9.5))


def layer_bottom(x, y):
    return ((3.5 <= x <= 14.5 and 3.5 <= y <= 14.5) or rect(x, y, 9.5, 9.5, 20.5, 20.5) and (x > 14.5 or y > 14.5))


def lock(x, y):
    body = 5.0 <= x <= 19.0 and 11.0 <= y <= 20.0 and not disc(x, y, 12.0, 15.5, 1.6)
    shackle = ring(x, y, 12.0, 9.0, 4.5, 1.8) and y <= 9.0
    legs = line(x, y, 7.5, 9.0, 7.5, 11.0, 1.8) or line(x, y, 16.5, 9.0, 16.5, 11.0, 1.8)
    return body or shackle or legs


def unlock(x, y):
    body = 5.0 <= x <= 19.0 and 11.0 <= y <= 20.0 and not disc(x, y, 12.0, 15.5, 1.6)
    shackle = ring(x, y, 16.0, 7.0, 4.5, 1.8) and y <= 7.0
    legs = line(x, y, 20.5, 7.0, 20.5, 9.0, 1.8) or line(x, y, 11.5, 7.0, 11.5, 11.0, 1.8)
    return body or shackle or legs


def full(x, y):
    # four corners pointing out
    return (line(x, y, 3.5, 3.5, 9.5, 3.5, 2.0) or line(x, y, 3.5, 3.5, 3.5, 9.5, 2.0)
            or line(x, y, 20.5, 3.5, 14.5, 3.5, 2.0) or line(x, y, 20.5, 3.5, 20.5, 9.5, 2.0)
            or line(x, y, 3.5, 20.5, 9.5, 20.5, 2.0) or line(x, y, 3.5, 20.5, 3.5, 14.5, 2.0)
            or line(x, y, 20.5, 20.5, 14.5, 20.5, 2.0) or line(x, y, 20.5, 20.5, 20.5, 14.5, 2.0))


def full_exit(x, y):
    # four corners pointing in
    return (line(x, y, 3.5, 9.5, 9.5, 9.5, 2.0) or line(x, y, 9.5, 3.5, 9.5, 9.5, 2.0)
            or line(x, y, 14.5, 9.5, 20.5, 9.5, 2.0) or line(x, y, 14.5, 3.5, 14.5, 9.5, 2.0)
            or line(x, y, 3.5, 14.5, 9.5, 14.5, 2.0) or line(x, y, 9.5, 14.5, 9.5, 20.5, 2.0)
            or line(x, y, 14.5, 14.5, 20.5, 14.5, 2.0) or line(x, y, 14.5, 14.5, 14.5, 20.5, 2.0))


def previous(x, y):
    return filled_triangle(x, y, [(18.5, 5.0), (18.5, 19.0), (8.5, 12.0)]) or (5.0 <= x <= 7.5 and 5.0 <= y <= 19.0)


def next_step(x, y):
    return filled_triangle(x, y, [(5.5, 5.0), (5.5, 19.0), (15.5, 12.0)]) or (16.5 <= x <= 19.0 and 5.0 <= y <= 19.0)


CTRL = {
    "layout1": grid_of(1),
    "layout4": grid_of(2),
    "layout9": grid_of(3),
    "layout16": grid_of(4),
    "layout_more": layout_more,
    "play": play,
    "pause": pause,
    "stop": stop,
    "audio": audio,
    "top": layer_top,
    "bottom": layer_bottom,
    "lock": lock,
    "unlock": unlock,
    "full": full,
    "full_exit": full_exit,
    "prev": previous,
    "next": next_step,
}


# ---- channel panel: node buttons 16x16, tool strip buttons 20x20 ----

STAR_WHITE = (0xD8, 0xDC, 0xE2, 255)
STAR_ORANGE = (0xF5, 0xA6, 0x23, 255)


def star_filled(x, y, cx=8, cy=8.5, ro=7.0, ri=3.0):
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    inside = any(filled_triangle(x, y, [(cx, cy), pts[i], pts[(i + 1) % 10]]) for i in range(10))
    return inside


def star_outline(x, y, cx=8, cy=8.5, ro=7.0, ri=3.0):
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return any(line(x, y, *pts[i], *pts[(i + 1) % 10], 1.2) for i in range(10))


def preview_glyph(x, y):
    # a picture frame with a play triangle
    return rect(x, y, 1.5, 3.5, 14.5, 12.5, 1.2) or filled_triangle(x, y, [(6.5, 5.5), (6.5, 10.5), (10.5, 8.0)])


def more_glyph(x, y):
    return disc(x, y, 3.5, 8, 1.4) or disc(x, y, 8, 8, 1.4) or disc(x, y, 12.5, 8, 1.4)


def format_glyph(x, y):
    # a screen with size arrows
    return (rect(x, y, 1.5, 2.5, 14.5, 11.5, 1.2) or line(x, y, 4.5, 7, 11.5, 7, 1.2)
            or line(x, y, 4.5, 7, 6.0, 5.5, 1.2) or line(x, y, 4.5, 7, 6.0, 8.5, 1.2)
            or line(x, y, 11.5, 7, 10.0, 5.5, 1.2) or line(x, y, 11.5, 7, 10.0, 8.5, 1.2)
            or line(x, y, 5.5, 14.0, 10.5, 14.0, 1.2))


def audio_glyph(x, y):
    # a loudspeaker with one wave
    return (filled_triangle(x, y, [(2.0, 6.0), (2.0, 10.0), (5.0, 10.0)])
            or filled_triangle(x, y, [(2.0, 6.0), (5.0, 6.0), (5.0, 10.0)])
            or filled_triangle(x, y, [(5.0, 6.0), (9.5, 2.5), (9.5, 13.5)])
            or filled_triangle(x, y, [(5.0, 6.0), (5.0, 10.0), (9.5, 13.5)])
            or (ring(x, y, 9.5, 8, 4.5, 1.2) and x > 11.5))


def to_screen_glyph(x, y):
    # one screen with a play triangle
    return rect(x, y, 2.5, 3.5, 17.5, 14.5) or filled_triangle(x, y, [(8.0, 6.0), (8.0, 12.0), (13.0, 9.0)]) \
        or line(x, y, 6.5, 17.5, 13.5, 17.5)


def to_wall_glyph(x, y):
    # a wall of four screens with a play triangle
    return (rect(x, y, 1.5, 2.5, 18.5, 17.5) or line(x, y, 10, 2.5, 10, 17.5) or line(x, y, 1.5, 10, 18.5, 10)
            or filled_triangle(x, y, [(12.0, 12.0), (12.0, 16.0), (16.0, 14.0)]))


def group_glyph(x, y):
    # a folder with a plus
    return (rect(x, y, 1.5, 5.5, 18.5, 16.5) or line(x, y, 1.5, 5.5, 1.5, 3.5) or line(x, y, 1.5, 3.5, 7.5, 3.5)
            or line(x, y, 7.5, 3.5, 9.0, 5.5) or line(x, y, 10, 8.0, 10, 14.0) or line(x, y, 7.0, 11.0, 13.0, 11.0))


TOOL_STATES = {
    "normal": (0xD8, 0xDC, 0xE2, 255),
    "hover": (0x62, 0xA8, 0xF6, 255),
}
# ---- scene rows ----

PLAY_STATES = {
    "normal": (0xD8, 0xDC, 0xE2, 255),
    "active": (0x62, 0xA8, 0xF6, 255),
}


def play_triangle(x, y):
    return filled_triangle(x, y, [(8.5, 6.0), (8.5, 18.0), (18.0, 12.0)])


# ---- tool bar of the wall control panel, 24x24 ----

def open_by_coord(x, y):
    # a window with a corner marker and an axis tick on each side
    return (rect(x, y, 6.5, 6.5, 20.5, 18.5) or line(x, y, 2.5, 6.5, 5.0, 6.5) or line(x, y, 6.5, 2.5, 6.5, 5.0)
            or line(x, y, 2.5, 18.5, 5.0, 18.5) or line(x, y, 20.5, 2.5, 20.5, 5.0)
            or disc(x, y, 6.5, 6.5, 1.6))


def monitor(x, y):
    return rect(x, y, 3.5, 4.5, 20.5, 16.5) or line(x, y, 12, 16.5, 12, 19.5) or line(x, y, 8, 19.5, 16, 19.5)


def preview_on(x, y):
    return monitor(x, y) or filled_triangle(x, y, [(10, 7.5), (10, 13.5), (15, 10.5)])


def preview_off(x, y):
    return monitor(x, y) or line(x, y, 8.5, 7.5, 15.5, 13.5) or line(x, y, 15.5, 7.5, 8.5, 13.5)


def win_code(x, y):
    # a window with a number sign in it
    return (rect(x, y, 3.5, 4.5, 20.5, 19.5) or line(x, y, 10, 8, 9, 16) or line(x, y, 15, 8, 14, 16)
            or line(x, y, 7, 10.5, 17, 10.5) or line(x, y, 7, 13.5, 17, 13.5))


def reset_size(x, y):
    # a circular arrow around a small frame
    arc = ring(x, y, 12, 12, 8.0) and not (x > 12 and y < 12)
    return (arc or line(x, y, 12, 4.0, 15.5, 2.0) or line(x, y, 12, 4.0, 15.5, 6.5)
            or rect(x, y, 9.5, 9.5, 14.5, 14.5, 1.2))


def magnifier(x, y):
    return ring(x, y, 10, 10, 6.5) or line(x, y, 14.8, 14.8, 20.5, 20.5, 2.4)


def enlarge(x, y):
    return magnifier(x, y) or line(x, y, 7, 10, 13, 10) or line(x, y, 10, 7, 10, 13)


def narrow(x, y):
    return magnifier(x, y) or line(x, y, 7, 10, 13, 10)


PANEL_TOOLS = {
    "open_coord": open_by_coord,
    "preview_on": preview_on,
    "preview_off": preview_off,
    "win_code": win_code,
    "reset_size": reset_size,
    "enlarge": enlarge,
    "narrow": narrow,
}


def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.normpath(os.path.join(HERE, ".."))
    files = []

    def put(rel, size, shade):
        write_png(os.path.join(root, rel), size, size, render_rgba(size, shade))
        files.append(rel)

    for name, shape in SIDEBAR.items():
        put("pic/tab/%s_sidebar.png" % name, 24, lambda x, y, s=shape: ICON if s(x, y) else None)
    for kind, glyph in BUTTONS.items():
        for state, (back, fore) in BUTTON_STATES.items():
            put("pic/wallpage/patrol_%s_%s.png" % (kind, state), 72, round_button(glyph, back, fore))
    for state, colour in SMALL_STATES.items():
        put("pic/wallpage/wall_add_%s.png" % state, 16, lambda x, y, c=colour: c if plus(x, y) else None)
        put("pic/wallpage/wall_more_%s.png" % state, 24, lambda x, y, c=colour: c if double_chevron(x, y) else None)
        put("pic/wallpage/wall_menu_%s.png" % state, 12, lambda x, y, c=colour: c if small_arrow(x, y) else None)
    for name, shape in CTRL.items():
        for state, colour in CTRL_STATES.items():
            put("pic/wallpage/ctrl_%s_%s.png" % (name, state), 24,
                lambda x, y, s=shape, c=colour: c if s(x, y) else None)
    put("pic/button/star_white.png", 16, lambda x, y: STAR_WHITE if star_outline(x, y) else None)
    put("pic/button/star_orange.png", 16, lambda x, y: STAR_ORANGE if star_filled(x, y) else None)
    put("pic/button/picture_preview.png", 16, lambda x, y: ICON if preview_glyph(x, y) else None)
    put("pic/button/more_set_normal.png", 16, lambda x, y: ICON if more_glyph(x, y) else None)
    put("pic/button/set_format_normal.png", 16, lambda x, y: ICON if format_glyph(x, y) else None)
    put("pic/button/audio_normal.png", 16, lambda x, y: ICON if audio_glyph(x, y) else None)
    for state, colour in TOOL_STATES.items():
        for name, glyph in (("play_to_screen", to_screen_glyph), ("play_to_wall", to_wall_glyph),
                            ("group_manage", group_glyph)):
            put("pic/wallpage/%s_%s.png" % (name, state), 20, lambda x, y, c=colour, g=glyph: c if g(x, y) else None)
    for state, colour in PLAY_STATES.items():
        put("pic/button/play_%s.png" % state, 24, lambda x, y, c=colour: c if play_triangle(x, y) else None)
    for name, shape in PANEL_TOOLS.items():
        for state, colour in SMALL_STATES.items():
            put("pic/wallpage/panel_%s_%s.png" % (name, state), 24,
                lambda x, y, s=shape, c=colour: c if s(x, y) else None)
    write_qrc(os.path.join(root, "wallpage.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
