#!/usr/bin/env python3
"""Draws Lumora's skins and its icon.

Writes skins/small/ (screens up to 320 pixels) and skins/large/ (doubled
sizes) with icon.bmp, left.bmp, right.bmp and sldr.bmp, each a 32-bit
bottom-up bitmap with a 40-byte info header, no colour table and straight
(not premultiplied) alpha, and plugin/lumora.ico with the sun in 64, 32 and
16 pixels. Standard library only; run from anywhere:

    python3 skins/make_skins.py
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_icon import Canvas, bmp_bytes, clamp01, coverage, ico_bytes, lerp, rounded_box_sdf, write  # noqa: E402


# Colours (r, g, b).
LIT_TOP = (255, 226, 120)
LIT_BOTTOM = (246, 150, 24)
LIT_EDGE = (196, 104, 10)
DIM_TOP = (238, 240, 246)
DIM_BOTTOM = (186, 190, 204)
DIM_EDGE = (120, 124, 140)
GLOSS = (255, 255, 255)
KNOB_TOP = (255, 255, 255)
KNOB_BOTTOM = (206, 210, 222)
KNOB_EDGE = (92, 96, 112)
GRIP = (140, 146, 164)
SUN_CORE = (255, 214, 60)
SUN_RIM = (236, 136, 8)
SUN_RAY = (250, 176, 24)


def bar(width, height, s, lit):
    """The bar track: a pill with a 1-pixel (s-pixel) edge and a soft gloss."""
    c = Canvas(width, height)
    inset = 2 * s
    x0, y0, x1, y1 = 0.5 * s, inset, width - 0.5 * s, height - inset
    r = (y1 - y0) / 2.0
    top, bottom, edge = (LIT_TOP, LIT_BOTTOM, LIT_EDGE) if lit else (DIM_TOP, DIM_BOTTOM, DIM_EDGE)
    body_alpha = 1.0 if lit else 0.88

    def shade(px, py):
        d = rounded_box_sdf(px, py, x0, y0, x1, y1, r)
        t = (py - y0) / (y1 - y0)
        layers = [(edge, coverage(d) * body_alpha),
                  (lerp(top, bottom, t), coverage(d + s) * body_alpha)]
        # Gloss over the upper half, fading downward.
        g = rounded_box_sdf(px, py, x0 + 2 * s, y0 + s, x1 - 2 * s, y0 + (y1 - y0) * 0.5, r * 0.5)
        layers.append((GLOSS, coverage(g) * (0.45 if lit else 0.35) * (1.0 - t * 1.6)))
        return layers

    c.paint(shade)
    return c


def thumb(width, height, s):
    """The knob: a rounded, slightly glossy block with two grip lines."""
    c = Canvas(width, height)
    x0, y0, x1, y1 = 0.5, 0.5, width - 0.5, height - 0.5
    r = min(3.5 * s, width / 2.0 - 0.5)
    edge = 1.0 if s == 1 else 1.5

    def shade(px, py):
        d = rounded_box_sdf(px, py, x0, y0, x1, y1, r)
        t = (py - y0) / (y1 - y0)
        layers = [(KNOB_EDGE, coverage(d)), (lerp(KNOB_TOP, KNOB_BOTTOM, t), coverage(d + edge))]
        mid = width / 2.0
        for gx in (mid - 1.5, mid + 1.5):
            gd = rounded_box_sdf(px, py, gx - 0.5, height * 0.3, gx + 0.5, height * 0.7, 0.5)
            layers.append((GRIP, coverage(gd)))
        return layers

    c.paint(shade)
    return c


def sun(width, height, cx, cy, radius, rays=8):
    """A sun: a disc with a darker rim and rays; radius is the rays' reach."""
    c = Canvas(width, height)
    core = radius * 0.52
    ray_in, ray_out = radius * 0.70, radius
    ray_w = max(radius * 0.17, 0.9)
    rim = max(radius * 0.09, 0.8)

    def shade(px, py):
        dx, dy = px - cx, py - cy
        dist = math.hypot(dx, dy)
        layers = []
        # Rays: capsules along the spokes.
        best = 1e9
        for k in range(rays):
            ang = 2 * math.pi * k / rays - math.pi / 2
            ux, uy = math.cos(ang), math.sin(ang)
            along = dx * ux + dy * uy
            across = abs(-dx * uy + dy * ux)
            a = min(max(along, ray_in), ray_out)
            best = min(best, math.hypot(along - a, across) - ray_w / 2.0)
        layers.append((SUN_RAY, coverage(best)))
        layers.append((SUN_RIM, coverage(dist - core)))
        t = clamp01((dy + core) / (2 * core))
        layers.append((lerp((255, 240, 150), SUN_CORE, t), coverage(dist - core + rim)))
        return layers

    c.paint(shade)
    return c


def make_skin(name, s):
    folder = os.path.join(ROOT, "skins", name)
    bw, bh = 200 * s, 20 * s
    # The icon is drawn 2 (4) pixels right of the origin and the bar starts at
    # origin + icon width, so the sun keeps clear of its last columns.
    iw, ih = 22 * s, 20 * s
    write(os.path.join(folder, "icon.bmp"), bmp_bytes(sun(iw, ih, 9.5 * s, ih / 2.0, 9.0 * s)))
    write(os.path.join(folder, "left.bmp"), bmp_bytes(bar(bw, bh, s, True)))
    write(os.path.join(folder, "right.bmp"), bmp_bytes(bar(bw, bh, s, False)))
    # 10 wide on both screens: at Min the thumb ends just before the
    # left-aligned units text, which starts 10 pixels into the bar.
    write(os.path.join(folder, "sldr.bmp"), bmp_bytes(thumb(10, bh, s)))


def main():
    make_skin("small", 1)
    make_skin("large", 2)
    icons = [sun(n, n, n / 2.0, n / 2.0, n * 0.48) for n in (64, 32, 16)]
    write(os.path.join(ROOT, "plugin", "lumora.ico"), ico_bytes(icons))


if __name__ == "__main__":
    main()
