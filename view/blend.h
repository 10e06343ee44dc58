// Per-pixel alpha blend of 32-bit skin pixels (blue, green, red, alpha) into
// 16-bit 5-5-5 pixels. Pure logic: no Windows headers.
//
// The result is, per channel, with a = alpha, o = opacity, c = source byte,
// d = the 5-bit destination channel and truncating integer division:
//   k   = 255 - o*a/255
//   new = (((c*31/255)*a/255*o)/255 + d*k/255) & 31
// Bit 15 of the destination is kept. It is computed without division (a
// library call on ARM): see blend.cpp.
#pragma once
#include <stdint.h>

// Blends count source pixels (4 bytes each) into count destination pixels.
void BlendRow(uint16_t* dest, const uint8_t* src, int32_t count, uint8_t opacity);

// Blends rowCount image rows into as many rows of a 16-bit section, both in
// memory order: image row r starts at rows + r*stride and its first srcX
// pixels are left out; section row r starts at section + r*sectionStride
// (bytes, even) and takes columns pixels.
void BlendRows(uint8_t* section, uint32_t sectionStride, const uint8_t* rows, uint32_t stride,
               int32_t rowCount, int32_t srcX, int32_t columns, uint8_t opacity);
