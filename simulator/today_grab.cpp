#include <stdio.h>

#include "today_screen_window.h"
#include "today_windows.h"

namespace today {

namespace {

bool WriteBmp(const wchar_t* path, const void* pixels, int width, int height) {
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
  return fclose(f) == 0 && ok;
}

}  // namespace

bool GrabWindow(HWND window, const wchar_t* path) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return false;
  void* bits = nullptr;
  HBITMAP bitmap = CreateTopDownDib(width, height, &bits);
  if (!bitmap) return false;
  bool ok = false;
  HDC source = GetDC(window);
  HDC memory = CreateCompatibleDC(source);
  if (source && memory) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    ok = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != 0;
    GdiFlush();
    SelectObject(memory, old);
  }
  if (memory) DeleteDC(memory);
  if (source) ReleaseDC(window, source);
  ok = ok && WriteBmp(path, bits, width, height);
  DeleteObject(bitmap);
  return ok;
}

}  // namespace today
