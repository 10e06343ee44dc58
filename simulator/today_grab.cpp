/*
 * Saves a window's client area as a bitmap file, refusing one that is empty or over 4096 pixels on
 * a side.
 */
#include "bmp_file.h"
#include "today_screen_window.h"
#include "today_windows.h"

namespace today {

bool GrabWindow(HWND window, const wchar_t* path) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  // A client rectangle starts at 0,0, so right and bottom are its size.
  int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return false;
  void* bits = nullptr;
  HBITMAP bitmap = CopyWindowPixels(window, false, width, height, &bits);
  if (!bitmap) return false;
  bool ok = WriteBmp(path, bits, width, height);
  DeleteObject(bitmap);
  return ok;
}

}  // namespace today
