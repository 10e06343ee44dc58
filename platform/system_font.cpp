#include "ce.h"

namespace ce {

namespace {

// The desktop's stock system font scales only its height with the screen's
// resolution and keeps the width of a 96-dpi screen, which squeezes every
// text drawn from its LOGFONT on a 192-dpi screen. A device's grows both ways.
HFONT CreateSystemFont() {
  LOGFONTW font = {};
  if (!::GetObjectW(::GetStockObject(SYSTEM_FONT), sizeof(font), &font)) return nullptr;
  HDC screen = ::GetDC(nullptr);
  int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ::ReleaseDC(nullptr, screen);
  const int kStockDpi = 96;
  if (dpi <= kStockDpi) return nullptr;
  font.lfWidth = MulDiv(font.lfWidth, dpi, kStockDpi);
  return ::CreateFontIndirectW(&font);
}

}  // namespace

HGDIOBJ GetStockObject(int object) {
  if (object != SYSTEM_FONT) return ::GetStockObject(object);
  // Made once and kept for the process's life, as a stock object is.
  static HFONT scaled = CreateSystemFont();
  return scaled ? scaled : ::GetStockObject(object);
}

}  // namespace ce
