// PNG encoding of 32-bit pixels for screenshots. No windows.h.
#pragma once
#include <stdint.h>

#include <vector>

namespace png_image {

// pixels: width x height words 0x00BBGGRR, top row first; an 8-bit RGB PNG
// with stored (uncompressed) deflate blocks. Empty for sizes out of range.
std::vector<unsigned char> Encode(int width, int height, const std::vector<uint32_t>& pixels);

}  // namespace png_image
