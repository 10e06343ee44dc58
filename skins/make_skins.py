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
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def rounded_box_sdf(px, py, x0, y0, x1, y1, r):
    """Signed distance from (px, py) to a rounded rectangle; < 0 inside."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - r


def coverage(sdf):
    """Anti-aliased coverage of a pixel whose centre lies sdf from an edge."""
    return clamp01(0.5 - sdf)


def over(dst, src, a):
    """Straight-alpha 'source over' of colour src with coverage a onto dst."""
    if a <= 0.0:
        return dst
    dr, dg, db, da = dst
    sa = a
    oa = sa + da * (1.0 - sa)
    if oa <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = lambda s, d: (s * sa + d * da * (1.0 - sa)) / oa
    return (mix(src[0], dr), mix(src[1], dg), mix(src[2], db), oa)


def lerp(c0, c1, t):
    t = clamp01(t)
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [(0.0, 0.0, 0.0, 0.0)] * (width * height)

    def paint(self, shade):
        """shade(x + 0.5, y + 0.5) -> list of (rgb, coverage), bottom first."""
        for y in range(self.height):
            for x in range(self.width):
                i = y * self.width + x
                for rgb, a in shade(x + 0.5, y + 0.5):
                    self.pixels[i] = over(self.pixels[i], rgb, a)

    def bgra_rows_bottom_up(self):
        out = bytearray()
        for y in range(self.height - 1, -1, -1):
            for x in range(self.width):
                r, g, b, a = self.pixels[y * self.width + x]
                a8 = int(round(a * 255))
                if a8 == 0:
                    out += b"\0\0\0\0"
                else:
                    out += bytes((int(round(b)), int(round(g)), int(round(r)), a8))
        return bytes(out)


def bmp_bytes(canvas):
    rows = canvas.bgra_rows_bottom_up()
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 32, 0,
                       len(rows), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return head + info + rows


def ico_bytes(canvases):
    """An icon file with one 32-bit image per canvas (and its AND mask)."""
    images = []
    for c in canvases:
        rows = c.bgra_rows_bottom_up()
        mask_stride = ((c.width + 31) // 32) * 4
        mask = bytearray()
        for y in range(c.height - 1, -1, -1):
            row = bytearray(mask_stride)
            for x in range(c.width):
                if c.pixels[y * c.width + x][3] < 0.5 / 255:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        info = struct.pack("<IiiHHIIiiII", 40, c.width, c.height * 2, 1, 32, 0,
                           len(rows) + len(mask), 0, 0, 0, 0)
        images.append(info + rows + bytes(mask))
    out = bytearray(struct.pack("<HHH", 0, 1, len(canvases)))
    offset = 6 + 16 * len(canvases)
    for c, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 32,
                           len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    return bytes(out)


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


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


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
