#!/usr/bin/env python3
"""Draws the torch's icon, torch/torch.ico: a hand lamp held at a slant with
its lit lens and a fan of light, in 32 and 16 pixels. Run from anywhere:

    python3 torch/make_torch_icon.py
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_icon import Canvas, coverage, ico_bytes, lerp, rounded_box_sdf, write  # noqa: E402

BODY_TOP = (118, 124, 140)
BODY_BOTTOM = (52, 56, 68)
BODY_EDGE = (28, 30, 38)
LENS_CENTRE = (255, 255, 236)
LENS_RIM = (255, 206, 48)
BEAM = (255, 236, 120)


def torch(n):
    c = Canvas(n, n)
    u = n / 32.0  # drawn on a 32-unit grid
    # The lamp points to the upper left; (a, b) runs along and across it.
    ang = math.radians(-135)
    ux, uy = math.cos(ang), math.sin(ang)
    ox, oy = 19.5 * u, 19.5 * u  # the lamp's head sits here
    edge = max(1.0, 1.2 * u)

    def shade(px, py):
        dx, dy = px - ox, py - oy
        a = dx * ux + dy * uy        # toward the light
        b = -dx * uy + dy * ux       # across the lamp
        layers = []
        # The fan of light: a cone from the lens, fading with distance.
        if a > 0:
            spread = abs(b) - (4.5 * u + a * 0.55)
            fade = max(0.0, 1.0 - a / (14.0 * u))
            layers.append((BEAM, coverage(spread / max(u, 0.5)) * 0.75 * fade))
        # Handle, then the wider head in front of it.
        handle = rounded_box_sdf(a, b, -15.0 * u, -3.0 * u, -4.0 * u, 3.0 * u, 1.5 * u)
        head = rounded_box_sdf(a, b, -5.0 * u, -5.0 * u, 0.5 * u, 5.0 * u, 1.5 * u)
        body = min(handle, head)
        t = (b + 5.0 * u) / (10.0 * u)
        layers.append((BODY_EDGE, coverage(body)))
        layers.append((lerp(BODY_TOP, BODY_BOTTOM, t), coverage(body + edge)))
        # The lit lens across the head's front.
        lens = rounded_box_sdf(a, b, -0.5 * u, -4.2 * u, 1.5 * u, 4.2 * u, 1.0 * u)
        layers.append((LENS_RIM, coverage(lens)))
        layers.append((LENS_CENTRE, coverage(lens + 0.8 * u) if n > 16 else 0.0))
        return layers

    c.paint(shade)
    return c


def main():
    write(os.path.join(ROOT, "torch", "torch.ico"), ico_bytes([torch(32), torch(16)]))


if __name__ == "__main__":
    main()
