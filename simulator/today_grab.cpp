#include "bmp_file.h"
#include "today_screen_window.h"
#include "today_windows.h"

namespace today {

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
