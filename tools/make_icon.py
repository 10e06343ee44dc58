#!/usr/bin/env python3
"""Drawing for bitmaps and icons: anti-aliased shapes on a straight-alpha
canvas, written as 32-bit bitmaps or as icon files. Standard library only.

A program draws each size with its own shade function and writes the icon:

    import sys, os
    sys.path.insert(0, os.path.join(ROOT, "tools"))
    from make_icon import Canvas, coverage, write, ico_bytes

    def lamp(n):
        c = Canvas(n, n)
        c.paint(lambda x, y: [((255, 255, 255), coverage(math.hypot(x - n / 2, y - n / 2) - n / 3))])
        return c

    write("lamp.ico", ico_bytes([lamp(n) for n in (64, 32, 16)]))

Each canvas becomes one 32-bit image with its AND mask (set where the image
is fully transparent); the images keep the order given.
"""
import math
import os
import struct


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


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
