// Screenshots for people to look at: 32-bit pixels saved as a PNG file.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

// pixels: width × height COLORREF-ordered words (0x00BBGGRR), top row first.
bool SavePng(const std::wstring& path, int width, int height, const std::vector<uint32_t>& pixels);
