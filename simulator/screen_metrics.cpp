#include "screen_metrics.h"

#include <windows.h>
#include <wchar.h>

namespace today {

namespace {

const int kQvgaDpi = 96;
const int kVgaDpi = 192;
const int kLargestQvgaWidth = 320;
// A scroll bar at 96 dpi. A list whose column is its width less 16 (32 on
// VGA) shows no horizontal bar on a device: its 1-pixel border and a
// Windows Mobile scroll bar (13 pixels) leave the column room. Wine draws
// the list's border as a 2-pixel edge, so its bar is one pixel narrower
// than a device's to take the same room; Wine's own 17 showed a horizontal
// bar on every list.
const int kQvgaScrollBar = 12;

const wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
const wchar_t kMetricsKey[] = L"Control Panel\\Desktop\\WindowMetrics";

bool SetDword(HKEY key, const wchar_t* name, DWORD value) {
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof(value)) == ERROR_SUCCESS;
}

// Wine keeps window metrics as text, in pixels at 96 dpi, and scales them to
// the resolution a process runs at.
bool SetPixels(HKEY key, const wchar_t* name, int pixelsAt96) {
  wchar_t text[16];
  _snwprintf(text, 16, L"%d", pixelsAt96);
  text[15] = 0;
  DWORD bytes = static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes) ==
         ERROR_SUCCESS;
}

bool WriteKey(const wchar_t* path, bool (*write)(HKEY key, const ScreenMetrics& m),
              const ScreenMetrics& m) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  bool written = write(key, m);
  RegCloseKey(key);
  return written;
}

bool WriteResolution(HKEY key, const ScreenMetrics& m) {
  return SetDword(key, L"LogPixels", static_cast<DWORD>(m.dpi));
}

bool WriteScrollBars(HKEY key, const ScreenMetrics& m) {
  int at96 = m.scrollBar * kQvgaDpi / m.dpi;
  return SetPixels(key, L"ScrollWidth", at96) && SetPixels(key, L"ScrollHeight", at96);
}

int OwnDpi() {
  HDC screen = GetDC(nullptr);
  if (!screen) return 0;
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

ScreenMetrics DeviceMetrics(int screenWidth) {
  int dpi = screenWidth > kLargestQvgaWidth ? kVgaDpi : kQvgaDpi;
  return {dpi, kQvgaScrollBar * dpi / kQvgaDpi};
}

bool WriteDeviceMetrics(int screenWidth) {
  ScreenMetrics m = DeviceMetrics(screenWidth);
  WriteKey(kDesktopKey, WriteResolution, m);
  WriteKey(kMetricsKey, WriteScrollBars, m);
  return OwnDpi() != m.dpi || GetSystemMetrics(SM_CXVSCROLL) != m.scrollBar;
}

void WriteRestingMetrics() { WriteDeviceMetrics(kLargestQvgaWidth); }

}  // namespace today
