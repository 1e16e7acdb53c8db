#!/usr/bin/env python3
"""Draws the pictures of the audio page and writes resources/audio.qrc.

Pictures (relative to the resources folder), in the colours of the video
bar: light grey glyphs at rest, blue #62A8F6 for a running activity, red for
a muted device, dark grey when disabled:
  pic/audio/speaker.png, speaker_muted.png, speaker_disabled.png
                                   32x32 speaker with waves / crossed out
  pic/audio/mic.png, mic_muted.png, mic_disabled.png
                                   32x32 microphone / crossed out
  pic/audio/broadcast_start.png, broadcast_stop.png
                                   44x44 round button: loudspeaker horn / stop square
  pic/audio/intercom_stop.png, intercom_idle.png
                                   44x44 round button: handset, lit or dark
  pic/audio/recorder_audio.png     200x150 drop picture: a recorder with sound waves

Built from the flat shapes of make_images.py with 4x4 supersampling.
Python 3 standard library only; deterministic output. Run without arguments
(writes beside this folder) or with the resources folder as the argument.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_images import HOLE, arc, circle, draw_layers, poly, rect, ring, seg, write_png, write_qrc  # noqa: E402

LIGHT = (0xC8, 0xCE, 0xD6)
BLUE = (0x62, 0xA8, 0xF6)
RED = (0xE8, 0x4A, 0x4A)
DISABLED = (0x55, 0x59, 0x60)
DISC = (0x3A, 0x40, 0x49)
DISC_EDGE = (0x5A, 0x63, 0x70)
PANEL = (0x2B, 0x31, 0x3B)
PANEL_EDGE = (0x3A, 0x42, 0x50)


def speaker_glyph(c, muted=False):
    # 32 units: box and cone on the left, two waves or a cross on the right.
    layers = [(rect(5, 12, 10, 20, 1), c), (poly((9, 12), (17, 6), (17, 26), (9, 20)), c)]
    if muted:
        layers += [(seg(20, 11, 28, 21, 2.4), RED), (seg(28, 11, 20, 21, 2.4), RED)]
    else:
        layers += [(arc(17, 16, 5.5, 2.2, 300, 60), c), (arc(17, 16, 10, 2.2, 305, 55), c)]
    return layers


def mic_glyph(c, muted=False):
    # 32 units: capsule, cradle and stand.
    layers = [(rect(12, 4, 20, 19, 4), c), (arc(16, 14, 8, 2.2, 0, 180), c),
              (rect(15, 22, 17, 27), c), (rect(11, 26.5, 21, 28.5, 1), c)]
    if muted:
        layers += [(seg(6, 5, 26, 27, 2.6), RED)]
    return layers


def round_button(glyph, lit):
    # 44 units: a disc with an edge, the glyph on it.
    base = [(circle(22, 22, 21), DISC_EDGE), (circle(22, 22, 19.5), BLUE if lit else DISC)]
    return base + glyph


def horn_glyph(c):
    return [(rect(11, 18, 16, 26, 1), c), (poly((15, 18), (26, 11), (26, 33), (15, 26)), c),
            (arc(26, 22, 5, 2, 300, 60), c), (arc(26, 22, 9, 2, 305, 55), c)]


def stop_glyph(c):
    return [(rect(15, 15, 29, 29, 2), c)]


def handset_glyph(c):
    # A telephone handset: a thick arc with the ear and mouth pieces at its ends.
    return [(arc(22, 24, 10, 4, 200, 340), c),
            (poly((10.5, 19), (17, 19), (16, 26), (11, 26)), c),
            (poly((27, 19), (33.5, 19), (33, 26), (28, 26)), c)]


def recorder_picture(width=200, height=150):
    cx, cy = width / 2, height / 2
    layers = [(rect(cx - 50, cy - 10, cx + 50, cy + 22, 4), DISC_EDGE),
              (rect(cx - 47, cy - 7, cx + 47, cy + 19, 3), DISC),
              (circle(cx + 36, cy + 6, 3), BLUE), (circle(cx + 26, cy + 6, 3), (0x2E, 0xCC, 0x71)),
              (rect(cx - 40, cy + 2, cx - 4, cy + 10, 1), PANEL_EDGE),
              (rect(cx - 30, cy + 22, cx - 24, cy + 26), DISC_EDGE), (rect(cx + 24, cy + 22, cx + 30, cy + 26), DISC_EDGE),
              (arc(cx, cy - 12, 12, 3, 215, 325), BLUE), (arc(cx, cy - 12, 22, 3, 220, 320), BLUE),
              (arc(cx, cy - 12, 32, 3, 225, 315), BLUE)]
    return draw_layers(layers, width, width, height)


def pictures():
    out = {}

    def add(rel, layers, size, unit):
        out[rel] = (size, size, draw_layers(layers, size, unit))

    add("pic/audio/speaker.png", speaker_glyph(LIGHT), 32, 32)
    add("pic/audio/speaker_muted.png", speaker_glyph(LIGHT, True), 32, 32)
    add("pic/audio/speaker_disabled.png", speaker_glyph(DISABLED, True), 32, 32)
    add("pic/audio/mic.png", mic_glyph(LIGHT), 32, 32)
    add("pic/audio/mic_muted.png", mic_glyph(LIGHT, True), 32, 32)
    add("pic/audio/mic_disabled.png", mic_glyph(DISABLED, True), 32, 32)
    add("pic/audio/broadcast_start.png", round_button(horn_glyph(LIGHT), False), 44, 44)
    add("pic/audio/broadcast_stop.png", round_button(stop_glyph((0xFF, 0xFF, 0xFF)), True), 44, 44)
    add("pic/audio/intercom_stop.png", round_button(handset_glyph((0xFF, 0xFF, 0xFF)), True), 44, 44)
    add("pic/audio/intercom_idle.png", round_button(handset_glyph(DISABLED), False), 44, 44)
    out["pic/audio/recorder_audio.png"] = (200, 150, recorder_picture())
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(HERE)
    files = []
    for rel, (width, height, rgba) in sorted(pictures().items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, width, height, rgba)
        files.append(rel)
    write_qrc(os.path.join(root, "audio.qrc"), files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
