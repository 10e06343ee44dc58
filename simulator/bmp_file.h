// A 32-bit top-down BMP file of pixels as a DIB holds them (0x00RRGGBB).
#pragma once
#include <windows.h>
#include <stdio.h>

namespace today {

// Writes both headers, then the pixels as one block, since 32-bit rows need no padding: 240 x 320
// gives 307200 bytes after 54 of headers. The pixels must hold width * height * 4 bytes.
inline bool WriteBmp(const wchar_t* path, const void* pixels, int width, int height) {
  DWORD imageBytes = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + imageBytes;
  info.biSize = sizeof(info);
  info.biWidth = width;
  info.biHeight = -height;  // top-down
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  info.biSizeImage = imageBytes;
  FILE* f = _wfopen(path, L"wb");
  if (!f) return false;
  bool ok = fwrite(&file, sizeof(file), 1, f) == 1 && fwrite(&info, sizeof(info), 1, f) == 1 &&
            fwrite(pixels, 1, imageBytes, f) == imageBytes;
  // Closing comes first so the file is closed even after a failed write; buffered bytes may fail
  // only here.
  return fclose(f) == 0 && ok;
}

}  // namespace today
