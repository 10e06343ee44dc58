#!/usr/bin/env python3
"""Draws the popup's icon, popup/popup.ico: a small window in the popup's
light blue with its title stripe and the brightness bar half lit, a sun on
its upper right corner, in 64, 32 and 16 pixels. Run from anywhere:

    python3 popup/make_popup_icon.py
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_icon import Canvas, coverage, ico_bytes, rounded_box_sdf, write  # noqa: E402

WINDOW = (200, 220, 255)     # the popup's background
FRAME = (0, 0, 150)          # its title colour
BAR_LIT = (120, 140, 255)
BAR_DARK = (40, 40, 150)
THUMB = (255, 255, 255)
SUN = (255, 200, 40)
SUN_EDGE = (220, 140, 0)


def popup(n):
    c = Canvas(n, n)
    u = n / 32.0  # drawn on a 32-unit grid
    edge = max(1.0, 1.2 * u)

    def shade(px, py):
        x, y = px / u, py / u
        layers = []
        win = rounded_box_sdf(x, y, 1.5, 7.0, 28.5, 29.0, 3.0) * u
        layers.append((FRAME, coverage(win)))
        layers.append((WINDOW, coverage(win + edge)))
        # The title stripe, then the bar: lit left of the thumb.
        if n > 16:
            layers.append((FRAME, coverage(rounded_box_sdf(x, y, 5.0, 11.0, 16.0, 13.0, 1.0) * u)))
        bar = rounded_box_sdf(x, y, 5.0, 17.0, 25.0, 23.0, 2.0) * u
        layers.append((BAR_DARK, coverage(bar)))
        lit = rounded_box_sdf(x, y, 5.0, 17.0, 16.0, 23.0, 2.0) * u
        layers.append((BAR_LIT, coverage(lit)))
        thumb = rounded_box_sdf(x, y, 14.5, 15.5, 17.5, 24.5, 1.0) * u
        layers.append((FRAME, coverage(thumb)))
        layers.append((THUMB, coverage(thumb + max(0.8, 0.8 * u))))
        # The sun: a disc with short rays, over the window's corner.
        cx, cy = 25.0, 7.0
        d = math.hypot(x - cx, y - cy)
        ang = math.atan2(y - cy, x - cx)
        ray = (abs(math.sin(ang * 4)) < 0.35) and 4.0 < d < 6.8
        if ray:
            layers.append((SUN_EDGE, coverage((d - 6.8) * u) * coverage((4.0 - d) * u)))
        layers.append((SUN_EDGE, coverage((d - 4.0) * u)))
        layers.append((SUN, coverage((d - 4.0) * u + edge)))
        return layers

    c.paint(shade)
    return c


def main():
    write(os.path.join(ROOT, "popup", "popup.ico"), ico_bytes([popup(n) for n in (64, 32, 16)]))


if __name__ == "__main__":
    main()
