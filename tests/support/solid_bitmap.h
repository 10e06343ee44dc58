// A bitmap file's bytes as a skin tool writes them, for tests that make
// skins on the spot.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

namespace handheld {

// A 32-bit bottom-up BMP file of width x height pixels of one colour
// (0xAARRGGBB).
std::vector<uint8_t> SolidBitmap(int width, int height, uint32_t argb);

// A BMP file at path whose 54 bytes of headers announce width x height at
// bits per pixel and a stored file size of fileBytes, stretched to that
// length with nothing written after the headers (a sparse file where the
// file system has them): as large as it says, at next to no cost.
bool WriteAnnouncingBitmap(const std::wstring& path, int32_t width, int32_t height, uint16_t bits,
                           uint32_t fileBytes);

}  // namespace handheld
