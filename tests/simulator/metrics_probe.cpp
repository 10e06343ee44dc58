// A program on the handheld's screen that writes the resolution and system
// metrics it runs with to a log, one "name value" line each:
//
//   metrics_probe LOG
//
// dpi, scroll-width, scroll-height, caption, menu, check-box, the system
// font's height and the height of its capitals ("H" drawn, inked rows).
#include <stdio.h>
#include <windows.h>

namespace {

// Rows of a bitmap that an "H" in the font darkens.
int CapitalHeight(HDC screen, HGDIOBJ font) {
  const int size = 200;
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
  if (!dc || !bitmap) {
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
    return 0;
  }
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font);
  RECT all = {0, 0, size, size};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, 10, 10, L"H", 1);
  int top = -1, bottom = -1;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (GetRValue(GetPixel(dc, x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  FILE* log = _wfopen(argv[1], L"wt");
  if (!log) return 3;
  HDC screen = GetDC(nullptr);
  TEXTMETRICW tm = {};
  HGDIOBJ font = GetStockObject(SYSTEM_FONT);
  HGDIOBJ old = SelectObject(screen, font);
  GetTextMetricsW(screen, &tm);
  SelectObject(screen, old);
  fprintf(log, "dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
  fprintf(log, "scroll-width %d\n", GetSystemMetrics(SM_CXVSCROLL));
  fprintf(log, "scroll-height %d\n", GetSystemMetrics(SM_CYHSCROLL));
  fprintf(log, "caption %d\n", GetSystemMetrics(SM_CYCAPTION));
  fprintf(log, "menu %d\n", GetSystemMetrics(SM_CYMENU));
  fprintf(log, "check-box %d\n", GetSystemMetrics(SM_CXMENUCHECK));
  fprintf(log, "system-font %ld\n", tm.tmHeight);
  fprintf(log, "capitals %d\n", CapitalHeight(screen, font));
  ReleaseDC(nullptr, screen);
  fclose(log);
  return 0;
}
