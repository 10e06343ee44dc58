#!/usr/bin/env python3
"""Draws the configuration program's icon, cfg/cfg.ico: a blue tile with a
small sun above two slider tracks, in 64, 32 and 16 pixels. Run from
anywhere:

    python3 cfg/make_cfg_icon.py
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_icon import Canvas, coverage, ico_bytes, lerp, rounded_box_sdf, write  # noqa: E402

TILE_TOP = (70, 130, 220)
TILE_BOTTOM = (30, 70, 160)
TILE_EDGE = (18, 40, 96)
SUN = (255, 214, 64)
TRACK = (225, 235, 250)
KNOB = (255, 255, 255)


def icon(n):
    c = Canvas(n, n)
    u = n / 32.0  # drawn on a 32-unit grid

    def shade(px, py):
        layers = []
        tile = rounded_box_sdf(px, py, 1 * u, 1 * u, 31 * u, 31 * u, 5 * u)
        layers.append((TILE_EDGE, coverage(tile)))
        layers.append((lerp(TILE_TOP, TILE_BOTTOM, py / n), coverage(tile + max(1.0, u))))
        # The sun: a disc and eight short rays.
        sx, sy = 16 * u, 10 * u
        d = math.hypot(px - sx, py - sy)
        layers.append((SUN, coverage(d - 3.6 * u)))
        ang = math.atan2(py - sy, px - sx)
        ray = abs(((ang / (math.pi / 4)) + 0.5) % 1.0 - 0.5) * (math.pi / 4) * d
        if 5.0 * u < d < 7.5 * u:
            layers.append((SUN, coverage(ray - 0.9 * u)))
        # Two tracks with their knobs at different places.
        for y, k in ((19.5 * u, 21 * u), (25.5 * u, 11 * u)):
            track = rounded_box_sdf(px, py, 6 * u, y - 1 * u, 26 * u, y + 1 * u, 1 * u)
            layers.append((TRACK, coverage(track)))
            knob = math.hypot(px - k, py - y) - 2.4 * u
            layers.append((KNOB, coverage(knob)))
        return layers

    c.paint(shade)
    return c


def main():
    write(os.path.join(ROOT, "cfg", "cfg.ico"), ico_bytes([icon(64), icon(32), icon(16)]))


if __name__ == "__main__":
    main()
