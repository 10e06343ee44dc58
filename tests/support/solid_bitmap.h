// A bitmap file's bytes as a skin tool writes them, for tests that make
// skins on the spot.
#pragma once
#include <stdint.h>

#include <vector>

namespace handheld {

// A 32-bit bottom-up BMP file of width x height pixels of one colour
// (0xAARRGGBB).
std::vector<uint8_t> SolidBitmap(int width, int height, uint32_t argb);

}  // namespace handheld
