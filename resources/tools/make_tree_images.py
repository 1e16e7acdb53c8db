#!/usr/bin/env python3
"""Draws the pictures of the resource trees and writes resources/tree.qrc.

Pictures (relative to the resources folder):
  pic/tree_node/*.png   24x24 node icons: organisations, devices, channels,
                        local inputs, resources and their state variants
  pic/tree/*.png        24x24 row buttons and fold arrows
  pic/widget/...        the check boxes (14x14) of the tree delegate and the
                        style sheet, its radio buttons (14x14), folder icons,
                        header-row arrows and permission combo arrow (24x24)
  pic/status/...        none: those belong to the style pictures

Each picture is built from a few flat shapes of make_images.py (rounded
rectangles, circles, rings, polygons, thick lines) rendered with 4x4
supersampling. Online
pictures are light blue, offline ones grey; badges mark "not connected"
(red cross), "no signal" (amber bar) and "update available" (green arrow).

Python 3 standard library only; deterministic output. Run without arguments
(writes beside this folder) or with the resources folder as the argument.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import HOLE, arc, circle, draw_layers, poly, rect, ring, seg, shifted, write_png, write_qrc  # noqa: E402

# ------------------------------------------------------------- colours ------

BLUE = (0x68, 0xA6, 0xED)
DEEP = (0x3A, 0x6F, 0xB0)
WHITE = (0xF2, 0xF4, 0xF7)
GREY = (0x80, 0x84, 0x8A)
DARK_GREY = (0x55, 0x59, 0x60)
GREEN = (0x4C, 0xC3, 0x6A)
ORANGE = (0xFF, 0xA5, 0x2E)
RED = (0xE8, 0x4A, 0x4A)
AMBER = (0xF5, 0xC2, 0x2B)
FOLDER = (0xE8, 0xB8, 0x4A)

# -------------------------------------------------------------- glyphs ------
# A glyph is a list of (shape, colour) layers, topmost last. "c" is the main
# colour, "k" the accent.


def g_camera(c, k):
    return [(rect(3, 8, 16, 16, 2), c), (poly((16, 10), (21, 7.5), (21, 16.5), (16, 14)), c),
            (circle(8, 12, 2.3), k), (rect(6, 16, 8.5, 20), c), (rect(4, 19, 11, 21, 1), c)]


def g_ptz(c, k):
    return [(rect(4, 4, 20, 7, 1), c), (poly((5, 7), (19, 7), (19, 11), (5, 11)), c),
            (circle(12, 11, 7), c), (rect(3, 4, 21, 7.5, 1), c), (circle(12, 13, 2.6), k),
            (circle(12, 13, 1.0), c)]


def g_fisheye(c, k):
    return [(circle(12, 12, 9), c), (ring(12, 12, 6.5, 5.2), k), (circle(12, 12, 2.6), k)]


def g_moreeye(c, k):
    return [(rect(2, 7, 22, 17, 4), c), (circle(7.5, 12, 2.8), k), (circle(16.5, 12, 2.8), k)]


def g_monitor(c, k):
    return [(rect(3, 4, 21, 16, 1.5), c), (rect(5, 6, 19, 14), k), (rect(10.5, 16, 13.5, 19), c),
            (rect(7, 19, 17, 21, 1), c)]


def g_switch(c, k):
    return [(rect(3, 7, 21, 17, 5), c), (circle(16, 12, 3.6), k)]


def g_speaker(c, k):
    return [(rect(3, 9, 8, 15), c), (poly((8, 9), (14, 4), (14, 20), (8, 15)), c),
            (arc(14, 12, 4.5, 1.8, 300, 60), c), (arc(14, 12, 8, 1.8, 305, 55), c)]


def g_mic(c, k):
    return [(rect(9, 3, 15, 14, 3), c), (arc(12, 10, 6, 1.8, 0, 180), c), (rect(11.1, 16, 12.9, 20), c),
            (rect(8, 19.5, 16, 21, 0.7), c)]


def g_card_reader(c, k):
    return [(rect(6, 2, 18, 22, 2), c), (rect(8, 4, 16, 9), k), (circle(12, 16, 2.5), k)]


def g_door(c, k):
    return [(rect(5, 2, 19, 22, 1), c), (rect(7.5, 4.5, 16.5, 22), k), (circle(14.5, 13, 1.2), c)]


def g_bell(c, k):
    return [(poly((6, 17), (7, 9), (9, 5.5), (12, 4.5), (15, 5.5), (17, 9), (18, 17)), c),
            (rect(4, 16.5, 20, 18.5, 1), c), (circle(12, 20, 2), c), (circle(12, 3.6, 1.3), c)]


def g_connector(kind, c, k):
    if kind in ("HDMI",):
        return [(poly((3, 7), (21, 7), (21, 13), (17, 17), (7, 17), (3, 13)), c),
                (poly((6, 9.5), (18, 9.5), (18, 12), (15.5, 14.5), (8.5, 14.5), (6, 12)), k)]
    if kind == "VGA":
        dots = [(circle(7 + 2.5 * i, 10.3, 0.9), c) for i in range(5)]
        dots += [(circle(8.2 + 2.5 * i, 13.7, 0.9), c) for i in range(4)]
        return [(poly((2, 7), (22, 7), (19, 17), (5, 17)), c), (poly((4.5, 8.7), (19.5, 8.7), (17.6, 15.3),
                                                                     (6.4, 15.3)), k)] + dots
    if kind in ("DVI_D", "DVI_I"):
        pins = [(rect(5 + 2.4 * i, 9.6, 6.2 + 2.4 * i, 10.8), c) for i in range(5)]
        pins += [(rect(5 + 2.4 * i, 13.2, 6.2 + 2.4 * i, 14.4), c) for i in range(5)]
        layers = [(rect(2, 7, 22, 17, 1.5), c), (rect(3.8, 8.5, 17.5, 15.5), k)] + pins
        layers.append((seg(19, 10, 19, 14, 1.6), k))
        if kind == "DVI_I":
            layers += [(circle(19, 9.5, 0.8), k), (circle(19, 14.5, 0.8), k)]
        return layers
    if kind == "DP":
        return [(poly((3, 7), (21, 7), (21, 17), (6, 17), (3, 14)), c),
                (poly((5, 9), (19, 9), (19, 15), (7, 15), (5, 13)), k)]
    if kind == "SDI":
        return [(circle(12, 12, 9), c), (ring(12, 12, 6.5, 4.8), k), (circle(12, 12, 1.6), k),
                (rect(11, 1.5, 13, 4.5), c)]
    if kind == "BNC":
        return [(circle(12, 12, 8.5), c), (circle(12, 12, 5.5), k), (circle(12, 12, 2.2), c),
                (rect(2, 11, 5, 13), c), (rect(19, 11, 22, 13), c)]
    if kind == "RJ45":
        return [(rect(4, 4, 20, 20, 1.5), c), (poly((6.5, 7), (17.5, 7), (17.5, 15), (14.5, 15), (14.5, 17.5),
                                                      (9.5, 17.5), (9.5, 15), (6.5, 15)), k)] + \
            [(rect(7.8 + 2 * i, 7, 8.6 + 2 * i, 10), c) for i in range(5)]
    raise ValueError(kind)


def g_box(c, k, face="leds"):
    layers = [(rect(2, 6, 22, 18, 2), c), (rect(4, 8, 20, 16, 1), k)]
    if face == "leds":
        layers += [(circle(7, 12, 1.3), GREEN), (circle(11, 12, 1.3), c), (rect(14, 11, 18, 13, 0.5), c)]
    elif face == "arrow_in":
        layers += [(seg(6, 12, 15, 12, 2), c), (poly((14, 8.5), (18.5, 12), (14, 15.5)), c)]
    elif face == "arrow_out":
        layers += [(seg(9, 12, 18, 12, 2), c), (poly((10, 8.5), (5.5, 12), (10, 15.5)), c)]
    elif face == "grid":
        for i in range(3):
            for j in range(2):
                layers.append((rect(5 + 5 * i, 9 + 3.6 * j, 8.8 + 5 * i, 11.8 + 3.6 * j), c))
    elif face == "bell":
        layers += [(poly((9, 15), (9.6, 11), (12, 9.2), (14.4, 11), (15, 15)), c), (rect(8, 14.5, 16, 15.5), c)]
    elif face == "key":
        layers += [(ring(8.5, 12, 2.6, 1.2), c), (seg(11, 12, 18, 12, 1.6), c), (seg(16, 12, 16, 14.5, 1.4), c)]
    elif face == "question":
        layers += [(arc(12, 10.5, 2.6, 1.6, 180, 90), c), (seg(12, 13, 12, 14, 1.6), c), (circle(12, 15.4, 0.8), c)]
    elif face == "door":
        layers += [(rect(9, 9, 15, 16), c), (rect(10.2, 10.2, 13.8, 16), k), (circle(13, 13, 0.6), c)]
    elif face == "card":
        layers += [(rect(6, 10, 18, 14, 0.6), c), (rect(7, 11, 9, 13), k)]
    return layers


def g_server(c, k):
    layers = []
    for i in range(3):
        y = 4 + i * 6
        layers += [(rect(4, y, 20, y + 4.8, 1), c), (circle(7, y + 2.4, 0.9), k), (rect(10, y + 1.9, 17, y + 2.9), k)]
    return layers


def g_cloud(c, k):
    return [(circle(8.5, 13, 4.5), c), (circle(13.5, 10.5, 5.5), c), (circle(17.5, 14, 3.8), c),
            (rect(6, 13, 18, 17.8, 1.5), c)]


def g_kvm(c, k):
    return [(rect(4, 3, 20, 13, 1), c), (rect(6, 5, 18, 11), k), (rect(11, 13, 13, 15), c),
            (rect(3, 16, 21, 21, 1), c)] + [(rect(5 + 3 * i, 17.5, 6.6 + 3 * i, 19.5), k) for i in range(5)]


def g_org(c, k):
    return [(rect(9, 3, 15, 8, 1), c), (seg(12, 8, 12, 12, 1.5), c), (seg(5.5, 12, 18.5, 12, 1.5), c),
            (seg(5.5, 12, 5.5, 15, 1.5), c), (seg(18.5, 12, 18.5, 15, 1.5), c), (seg(12, 12, 12, 15, 1.5), c),
            (rect(2.5, 15, 8.5, 20, 1), c), (rect(9, 15, 15, 20, 1), c), (rect(15.5, 15, 21.5, 20, 1), c)]


def g_globe(c, k):
    return [(circle(12, 12, 9), c), (ring(12, 12, 7.5, 6.5), k), (rect(11.5, 3, 12.5, 21), k),
            (rect(3, 11.5, 21, 12.5), k), (arc(12, 12, 4.6, 1.0, 270, 90), k), (arc(19.4, 12, 4.6, 1.0, 90, 270), k)]


def g_folder(c, k, open_=False):
    layers = [(poly((2, 5), (9, 5), (11, 7.5), (22, 7.5), (22, 19), (2, 19)), c)]
    if open_:
        layers.append((poly((5, 10.5), (23, 10.5), (20, 19), (2, 19)), k))
    else:
        layers.append((rect(2, 9.5, 22, 19, 1), k))
    return layers


def g_grid(c, k, cols=3, rows=2):
    layers = [(rect(2, 5, 22, 19, 1), c)]
    cw, rh = 18.0 / cols, 12.0 / rows
    for i in range(cols):
        for j in range(rows):
            layers.append((rect(3 + i * cw + 0.6, 6 + j * rh + 0.6, 3 + (i + 1) * cw - 0.6, 6 + (j + 1) * rh - 0.6), k))
    return layers


def g_face(c, k):
    return [(circle(12, 12, 9), c), (circle(8.8, 10, 1.3), k), (circle(15.2, 10, 1.3), k),
            (arc(12, 12.5, 4.5, 1.6, 20, 160), k)]


def g_vehicle(c, k):
    return [(poly((3, 12), (6, 6.5), (18, 6.5), (21, 12), (21, 17), (3, 17)), c),
            (poly((7, 8), (17, 8), (18.8, 11.5), (5.2, 11.5)), k), (circle(7, 17.5, 2.3), c), (circle(17, 17.5, 2.3), c),
            (circle(7, 17.5, 1), k), (circle(17, 17.5, 1), k)]


def g_patrol(c, k):
    return [(arc(12, 12, 7.5, 2.2, 200, 340), c), (arc(12, 12, 7.5, 2.2, 20, 160), c),
            (poly((19.5, 9), (22, 14), (16.5, 13)), c), (poly((4.5, 15), (2, 10), (7.5, 11)), c), (circle(12, 12, 2.2), c)]


def g_stack(c, k):
    return [(rect(7, 3, 21, 13, 1), DARK_GREY if c == GREY else DEEP), (rect(5, 6, 19, 16, 1), c), (rect(3, 9, 17, 20, 1), c),
            (rect(4.5, 10.5, 15.5, 18.5), k)]


def g_clock_grid(c, k):
    return g_grid(c, k, 2, 2)[:] + [(circle(17, 17, 5.5), c), (circle(17, 17, 4.3), k), (seg(17, 17, 17, 14, 1.1), c),
                                   (seg(17, 17, 19, 17, 1.1), c)]


# ---------------------------------------------------------------- signs ------

def sign_play(col):
    return [(poly((7, 5), (19, 12), (7, 19)), col)]


def sign_pause(col):
    return [(rect(6.5, 5, 10.5, 19, 1), col), (rect(13.5, 5, 17.5, 19, 1), col)]


def sign_stop(col):
    return [(rect(6, 6, 18, 18, 1.5), col)]


# -------------------------------------------------------------- badges ------

def badge_cross():
    return [(circle(18.5, 18.5, 5), (0x22, 0x27, 0x30)), (circle(18.5, 18.5, 4.2), RED),
            (seg(16.6, 16.6, 20.4, 20.4, 1.4), WHITE), (seg(20.4, 16.6, 16.6, 20.4, 1.4), WHITE)]


def badge_nosignal():
    return [(circle(18.5, 18.5, 5), (0x22, 0x27, 0x30)), (circle(18.5, 18.5, 4.2), AMBER),
            (seg(16.2, 18.5, 20.8, 18.5, 1.6), (0x33, 0x33, 0x33))]


def badge_update():
    return [(circle(18.5, 18.5, 5), (0x22, 0x27, 0x30)), (circle(18.5, 18.5, 4.2), GREEN),
            (poly((18.5, 15.3), (21.2, 18.6), (15.8, 18.6)), WHITE), (rect(17.7, 18.3, 19.3, 21.3), WHITE)]


def badge_notify():
    return [(circle(19, 5, 4), (0x22, 0x27, 0x30)), (circle(19, 5, 3.2), ORANGE)]


def badge_cloud():
    return [(circle(18.5, 18.5, 5.2), (0x22, 0x27, 0x30))] + \
        [(shifted(s, 9.5, 10.5), col) for s, col in
         [(circle(5.5, 8.5, 2.2), WHITE), (circle(8.2, 7.2, 2.7), WHITE), (circle(10.2, 8.9, 1.9), WHITE),
          (rect(4.2, 8.6, 10.6, 10.8, 0.8), WHITE)]]


# ------------------------------------------------------------- catalogue ------

def node_glyph(stem):
    """Layers of a ":/pic/tree_node/" picture from its file stem."""
    s = stem
    offline = "offline" in s or s.endswith("_off")
    c = GREY if offline else BLUE
    k = (0x22, 0x27, 0x30)
    if s == "group_new_cloud":
        return g_cloud(c, k)
    badges = []
    if "notconnected" in s:
        badges = badge_cross()
    elif "nosignal" in s:
        badges = badge_nosignal()
    elif "update" in s:
        badges = badge_update()
    if s.endswith("_cloud") or "_cloud_" in s:
        badges = badges + badge_cloud()

    base = s.split("_offline")[0].replace("_notconnected", "").replace("_ notconnected", "")
    base = base.replace("_nosignal", "").replace("_ nosignal", "").replace("_normal", "").replace("_online", "")
    base = base.replace("_update", "").replace("_cloud", "").replace("_active", "").rstrip("_ ")

    for kind in ("HDMI", "VGA", "DVI_D", "DVI_I", "DP", "SDI", "BNC", "RJ45"):
        if base == kind:
            return g_connector(kind, c, k) + badges

    table = {
        "chn_video": g_camera, "chn_video_ptz": g_ptz, "chn_video_fishEye": g_fisheye,
        "chn_video_moreEye": g_moreeye, "chn_dc": g_monitor, "chn_dc_rele": g_monitor,
        "chn_switch": g_switch, "chn_audio_cam": g_mic, "chn_audio_nvr": g_speaker,
        "chn_da_point": g_card_reader, "chn_da_door": g_door, "chn_ring": g_bell,
        "dev_ipc": g_camera, "dev_hotspot_ipc": g_ptz, "cloud_dev": g_cloud, "cloud_dev_off": g_cloud,
        "dev_vms": g_server, "vms": g_server, "dev_KVM": g_kvm, "group_new": g_org,
        "group_new_domain": g_globe, "group_new_cloud": g_cloud, "face": g_face, "vehicle": g_vehicle,
        "patrol_res": g_patrol, "scene_res": g_stack, "scenes_plan_res": g_clock_grid,
    }
    if base in table:
        layers = table[base](c, k)
        if base == "cloud_dev_off":
            layers = g_cloud(GREY, k)
        return layers + badges
    if base == "chn_inswitch":
        return [(seg(4, 12, 15, 12, 2.4), c), (poly((13, 7.5), (19.5, 12), (13, 16.5)), c), (rect(19.5, 5, 21.5, 19), c)] + badges
    if base == "chn_outswitch":
        return [(rect(2.5, 5, 4.5, 19), c), (seg(6, 12, 17, 12, 2.4), c), (poly((15, 7.5), (21.5, 12), (15, 16.5)), c)] + badges
    if base in ("wall",):
        return g_grid(c, k)
    if base == "view_res":
        return g_grid(c, k, 2, 2)
    if base.endswith("_sign"):
        col = GREEN if "playing" in base else ORANGE if "pause" in base else RED
        sign = sign_play if "playing" in base else sign_pause if "pause" in base else sign_stop
        return sign(col)

    faces = {
        "dev_nvr": "leds", "refresh_dev_notify": "leds", "dev_dc": "arrow_out", "decoder": "arrow_out",
        "fulllogindev_dc": "arrow_out", "dev_ec": "arrow_in", "encode_device": "arrow_in", "dev_da": "door",
        "dev_RXC": "grid", "dev_gh": "grid", "dev_alarmhost": "bell", "dev_acs": "key",
        "dev_unknown": "question", "dev_decard": "card",
    }
    if base.startswith("dev_dc_offline") or base == "dev_dc_offline1":
        base = "dev_dc"
    if base in faces:
        layers = g_box(c, k, faces[base])
        if base == "refresh_dev_notify":
            layers += badge_notify()
        return layers + badges
    raise ValueError("no drawing for " + stem)


def tree_glyph(stem):
    """Layers of a ":/pic/tree/" picture (row buttons and arrows)."""
    active = "active" in stem
    c = WHITE if active else (0xB8, 0xC4, 0xD2)
    base = stem.replace("_active", "").replace("_normal", "").replace("_inactive", "")
    if stem == "wall_inactive":
        c = GREY
    if base in ("tree_fold", "tree_fold_node"):
        return [(poly((9, 7), (16, 12), (9, 17)), c)]
    if base in ("tree_unfold", "tree_unfold_node"):
        return [(poly((7, 9), (17, 9), (12, 16)), c)]
    if base == "folder_expand":
        return g_folder(FOLDER, (0xF6, 0xD3, 0x7C), True)
    if base == "folder_unexpand":
        return g_folder(FOLDER, (0xF1, 0xC7, 0x62), False)
    if base == "add":
        return [(rect(11, 5, 13, 19, 0.8), c), (rect(5, 11, 19, 13, 0.8), c)]
    if base == "add_folder":
        return g_folder(c, c) + [(circle(17.5, 16.5, 5), (0x22, 0x27, 0x30)), (rect(16.8, 13, 18.2, 20, 0.5), GREEN),
                                 (rect(14, 15.8, 21, 17.2, 0.5), GREEN)]
    if base == "edit":
        return [(seg(7, 17, 17, 7, 3.2), c), (poly((4.5, 19.5), (5.5, 15.5), (8.5, 18.5)), c), (rect(4, 20, 20, 21), c)]
    if base == "location":
        return [(circle(12, 9.5, 6), c), (poly((6.8, 12.5), (17.2, 12.5), (12, 21)), c), (circle(12, 9.5, 2.3), HOLE)]
    if base == "menu":
        return [(rect(5, 6, 19, 8, 1), c), (rect(5, 11, 19, 13, 1), c), (rect(5, 16, 19, 18, 1), c)]
    if base in ("play", "start_viewplay"):
        return sign_play(c if base == "play" else GREEN)
    if base in ("pause_viewplan",):
        return sign_pause(c)
    if base in ("stop_viewplan", "stop_view"):
        return sign_stop(c)
    if base == "wall":
        return g_grid(c, (0x22, 0x27, 0x30))
    raise ValueError("no drawing for tree/" + stem)


def widget_glyph(stem):
    """The delegate's pictures under ":/pic/widget/"."""
    if stem.startswith("checkbox_"):
        enabled = stem.endswith("normal")
        frame = (0xC8, 0xCE, 0xD6) if enabled else DARK_GREY
        if stem.startswith("checkbox_checked"):
            fill = BLUE if enabled else DARK_GREY
            mark = WHITE if enabled else GREY
            return [(rect(0.5, 0.5, 13.5, 13.5, 2), fill), (seg(3.3, 7.2, 6, 9.9, 1.8), mark),
                    (seg(6, 9.9, 10.8, 4.2, 1.8), mark)]
        return [(rect(0.5, 0.5, 13.5, 13.5, 2), frame), (rect(2, 2, 12, 12, 1), (0x22, 0x27, 0x30))]
    if stem.startswith("radio_"):
        enabled = stem.endswith("normal")
        frame = (0xC8, 0xCE, 0xD6) if enabled else DARK_GREY
        layers = [(circle(7, 7, 6.5), frame), (circle(7, 7, 5.2), (0x22, 0x27, 0x30))]
        if stem.startswith("radio_checked"):
            layers = [(circle(7, 7, 6.5), BLUE if enabled else DARK_GREY), (circle(7, 7, 5.2), (0x22, 0x27, 0x30)),
                      (circle(7, 7, 3.2), WHITE if enabled else GREY)]
        return layers
    if stem == "folder_expand":
        return g_folder(FOLDER, (0xF6, 0xD3, 0x7C), True)
    if stem == "folder_unexpand":
        return g_folder(FOLDER, (0xF1, 0xC7, 0x62), False)
    if stem == "filetree_fold":      # header row expanded: arrow up
        return [(poly((7, 14.5), (17, 14.5), (12, 9)), (0xC8, 0xCE, 0xD6))]
    if stem == "filetree_unfold":    # header row collapsed: arrow down
        return [(poly((7, 9.5), (17, 9.5), (12, 15)), (0xC8, 0xCE, 0xD6))]
    if stem == "combox_normal":
        return [(poly((8, 10), (16, 10), (12, 14.5)), (0xC8, 0xCE, 0xD6))]
    raise ValueError("no drawing for widget/" + stem)


WIDGET_PICTURES = {
    "pic/widget/checkbox_checked_normal.png": 14,
    "pic/widget/checkbox_checked_disabled.png": 14,
    "pic/widget/checkbox_unchecked_normal.png": 14,
    "pic/widget/checkbox_unchecked_disabled.png": 14,
    "pic/widget/radio_checked_normal.png": 14,
    "pic/widget/radio_checked_disabled.png": 14,
    "pic/widget/radio_unchecked_normal.png": 14,
    "pic/widget/radio_unchecked_disabled.png": 14,
    "pic/widget/folder_expand.png": 24,
    "pic/widget/folder_unexpand.png": 24,
    "pic/widget/filetree_fold.png": 24,
    "pic/widget/filetree_unfold.png": 24,
    "pic/widget/combox_normal.png": 24,
}

# Every ":/pic/tree_node/" and ":/pic/tree/" picture the program names.
TREE_PICTURES = """
BNC.png BNC_offline.png DP.png DP_offline.png DVI_D.png DVI_D_offline.png
DVI_D_ nosignal.png|DVI_D_ notconnected.png
DVI_I.png DVI_I_nosignal.png DVI_I_notconnected.png DVI_I_offline.png
HDMI.png HDMI_nosignal.png HDMI_notconnected.png HDMI_offline.png
RJ45.png RJ45_offline.png SDI.png SDI_offline.png
VGA.png VGA_nosignal.png VGA_notconnected.png VGA_offline.png
chn_audio_cam.png chn_audio_cam_normal.png chn_audio_cam_offline.png
chn_audio_nvr.png chn_audio_nvr_normal.png chn_audio_nvr_offline.png
chn_da_door.png chn_da_door_offline.png chn_da_point.png chn_da_point_offline.png
chn_dc.png chn_dc_normal.png chn_dc_offline.png chn_dc_rele_offline.png
chn_inswitch.png chn_inswitch_cloud.png chn_inswitch_cloud_offline.png chn_inswitch_offline.png
chn_outswitch.png chn_outswitch_active.png chn_outswitch_cloud.png chn_outswitch_cloud_active.png
chn_outswitch_cloud_offline.png chn_outswitch_offline.png
chn_ring.png chn_ring_normal.png chn_ring_offline.png chn_switch.png chn_switch_offline.png
chn_video.png chn_video_cloud.png chn_video_offline.png
chn_video_fishEye.png chn_video_fishEye_offline.png chn_video_moreEye.png chn_video_moreEye_offline.png
chn_video_ptz.png chn_video_ptz_offline.png
cloud_dev.png cloud_dev_normal.png cloud_dev_off.png cloud_dev_offline.png cloud_dev_update.png
decoder.png dev_KVM.png dev_KVM_offline.png dev_KVM_online.png dev_RXC.png dev_RXC_normal.png dev_RXC_offline.png
dev_acs.png dev_acs_offline.png dev_alarmhost.png dev_alarmhost_offline.png
dev_da.png dev_da_normal.png dev_da_normal_offline.png dev_da_offline.png
dev_dc.png dev_dc_normal.png dev_dc_offline.png dev_dc_offline1.png dev_dc_online.png
dev_decard.png dev_decard_offline.png dev_ec.png dev_ec_normal.png dev_ec_offline.png
dev_gh.png dev_gh_offline.png dev_gh_online.png dev_hotspot_ipc.png dev_hotspot_ipc_offline.png
dev_ipc.png dev_ipc_normal.png dev_ipc_offline.png dev_nvr.png dev_nvr_normal.png dev_nvr_offline.png
dev_nvr_update.png dev_unknown.png dev_unknown_normal.png dev_unknown_offline.png
dev_vms.png dev_vms_normal.png dev_vms_offline.png encode_device.png face.png fulllogindev_dc.png
group_new_cloud.png group_new_domain.png group_new_normal.png patrol_res.png refresh_dev_notify.png
scene_res.png sceneplan_pause_sign.png sceneplan_playing_sign.png sceneplan_stop_sign.png
scenes_plan_res.png screen_playing_sign.png screen_stop_sign.png vehicle.png view_res.png
viewplan_pause_sign.png viewplan_playing_sign.png viewplan_stop_sign.png vms_offline.png vms_online.png wall.png
"""

TREE_BUTTONS = """
add_active.png add_folder_active.png add_folder_normal.png add_normal.png edit_active.png edit_normal.png
folder_expand.png folder_unexpand.png location_active.png location_normal.png menu_active.png menu_normal.png
pause_viewplan.png play_active.png play_normal.png start_viewplay.png stop_view_active.png stop_viewplan.png
tree_fold.png tree_fold_node.png tree_fold_normal.png tree_unfold.png tree_unfold_node.png tree_unfold_normal.png
wall_active.png wall_inactive.png
"""


def split_names(text):
    names = []
    for line in text.strip().splitlines():
        # "|" separates names that contain a blank.
        parts = line.split("|") if "|" in line else line.split()
        names += [p for p in parts if p]
    return names


def draw(layers, size):
    # The 14 pixel pictures are drawn in a 14-unit box.
    return draw_layers(layers, size, 14.0 if size == 14 else 24.0)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(HERE, ".."))
    files = []
    for name in split_names(TREE_PICTURES):
        rel = "pic/tree_node/" + name
        write_png(os.path.join(root, rel), 24, 24, draw(node_glyph(name[:-4]), 24))
        files.append(rel)
    for name in split_names(TREE_BUTTONS):
        rel = "pic/tree/" + name
        write_png(os.path.join(root, rel), 24, 24, draw(tree_glyph(name[:-4]), 24))
        files.append(rel)
    for rel, size in sorted(WIDGET_PICTURES.items()):
        write_png(os.path.join(root, rel), size, size, draw(widget_glyph(os.path.basename(rel)[:-4]), size))
        files.append(rel)

    write_qrc(os.path.join(root, "tree.qrc"), sorted(files))
    print("%d pictures" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
