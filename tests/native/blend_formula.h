// The blend's formula written out literally, one division per term: what
// the native tests hold the production blend to.
#pragma once
#include <stdint.h>

inline uint32_t FormulaChannel(uint32_t c, uint32_t d, uint32_t a, uint32_t o) {
  uint32_t k = 255 - (o * a) / 255;
  uint32_t s5 = (c * 31) / 255;
  uint32_t s = ((s5 * a) / 255 * o) / 255;
  return (s + (d * k) / 255) & 31;
}

// The source pixel s (blue, green, red, alpha) over the 16-bit pixel p.
inline uint16_t FormulaPixel(const uint8_t* s, uint32_t p, uint32_t o) {
  uint32_t a = s[3];
  uint32_t b = FormulaChannel(s[0], p & 31, a, o);
  uint32_t g = FormulaChannel(s[1], (p >> 5) & 31, a, o);
  uint32_t r = FormulaChannel(s[2], (p >> 10) & 31, a, o);
  return uint16_t((p & 0x8000) | r << 10 | g << 5 | b);
}
