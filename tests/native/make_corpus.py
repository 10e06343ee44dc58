#!/usr/bin/env python3
"""Writes the fuzzer's seed inputs into tests/native/corpus/.

Each input is [opacity][srcX as signed byte][the bitmap file after its
14-byte file header]. Crash inputs found later are kept beside these, named
crash-*, as regression cases.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def info(width, height, bits, compression=0, colours=0):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, compression, 0, 0, 0,
                       colours, 0)


def core(width, height, bits):
    return struct.pack('<IHHHH', 12, width, height, 1, bits)


def rows32(width, height):
    return bytes((x * 37 + y * 11 + c * 5) & 255 if c < 3 else (x * 60) & 255
                 for y in range(height) for x in range(width) for c in range(4))


def stride(width, bits):
    return (width * bits + 31) // 32 * 4


SEEDS = {
    'skin_32bit': (200, 0, info(9, 3, 32) + rows32(9, 3)),
    'skin_srcx': (255, 4, info(7, 2, 32) + rows32(7, 2)),
    'top_down': (128, 1, info(5, -3, 32) + rows32(5, 3)),
    'colours_used_32bit': (255, 0, info(3, 2, 32, 0, 2) + b'\x10' * 8 + rows32(3, 2)),
    'bitfields': (255, 0, info(3, 2, 32, 3) + struct.pack('<III', 0xFF0000, 0xFF00, 0xFF)
                  + rows32(3, 2)),
    'palette_8bit': (255, 0, info(4, 2, 8) + b'\x20' * 1024 + b'\x01' * stride(4, 8) * 2),
    'palette_1bit': (255, 0, info(13, 2, 1) + b'\x00\x00\x00\x00\xff\xff\xff\x00'
                     + b'\xaa' * stride(13, 1) * 2),
    'rgb_24bit': (255, 0, info(5, 2, 24) + b'\x33' * stride(5, 24) * 2),
    'rgb_16bit': (255, 0, info(5, 2, 16) + b'\x44' * stride(5, 16) * 2),
    'rle8': (255, 0, info(4, 2, 8, 1) + b'\x00' * 1024 + b'\x04\x01\x00\x00\x04\x02\x00\x01'),
    'png': (255, 0, info(8, 8, 0, 5) + b'\x00' * 4 + b'\x89PNG\r\n\x1a\n'),
    'core_32bit': (255, 0, core(3, 2, 32) + rows32(3, 2)),
    'core_8bit': (255, 0, core(4, 2, 8) + b'\x20' * 768 + b'\x01' * 8),
    'core_24bit': (255, 0, core(2, 2, 24) + b'\x33' * 16),
    'header_124': (255, 0, struct.pack('<I', 124) + info(3, 2, 32)[4:] + b'\x00' * 84
                   + rows32(3, 2)),
    'truncated_rows': (255, 0, info(9, 3, 32) + rows32(9, 3)[:-5]),
    'huge_width': (255, 0, info(0x7FFFFFFF, 1, 32) + rows32(2, 1)),
    'int_min_height': (255, 0, info(2, -0x80000000, 32) + rows32(2, 1)),
    'negative_width': (255, 0, info(-2, 1, 32) + rows32(2, 1)),
    'huge_colours': (255, 0, info(2, 1, 32, 0, 0xFFFFFFFF) + rows32(2, 1)),
}

# The shipped small thumb: a real skin image.
with open(os.path.join(HERE, '..', '..', 'skins', 'small', 'sldr.bmp'), 'rb') as f:
    SEEDS['shipped_thumb'] = (255, 0, f.read()[14:])

for name, (opacity, srcx, body) in SEEDS.items():
    with open(os.path.join(HERE, 'corpus', name), 'wb') as f:
        f.write(bytes([opacity, srcx & 255]) + body)
