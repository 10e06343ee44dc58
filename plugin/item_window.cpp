#include "item_window.h"

#include "common/gdi_scope.h"
#include "plugin_menu.h"
#include "plugin_state.h"
#include "today_item_record.h"
#include "view/level_step.h"

namespace {

void Repaint(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// Everything the picture shows besides the watermark and what a settings
// reload changes (which forgets the picture).
struct PictureKey {
  DWORD level;
  int selected;
  COLORREF highlight;
};

void DrawPicture(HDC hdc, const RECT& client, const PictureKey& key) {
  if (key.selected) {
    OwnedGdi<HBRUSH> brush(CreateSolidBrush(key.highlight));
    FillRect(hdc, &client, brush);
  }
  Plugin.bar.Draw(hdc);
}

// The shell is asked for the watermark on every paint, and for the
// highlight colour on every paint while selected; the picture is drawn
// again only when one of them, the level or the selection changed, or the
// settings were read again, and copied to the window in one go.
LRESULT OnPaint(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(window, &ps);
  HWND shell = GetParent(window);
  int watermark = Plugin.watermark.Take(shell, window, client);
  if (watermark < 0) {
    // Out of GDI objects: the shell paints straight onto the window.
    TodayWatermarkInfo info = {screen, client, window};
    SendMessageW(shell, kTodayDrawWatermark, 0, reinterpret_cast<LPARAM>(&info));
  }
  PictureKey key = {CurrentLevel, Plugin.selected ? 1 : 0, 0};
  if (key.selected)
    key.highlight =
        static_cast<COLORREF>(SendMessageW(shell, kTodayGetColor, kTodayColorHighlight, 0));
  if (watermark != 0) Plugin.picture.Forget();
  bool stale = true;
  HDC memory = watermark >= 0 ? Plugin.picture.Prepare(screen, client.right, client.bottom, &key,
                                                       sizeof key, &stale)
                              : nullptr;
  if (memory) {
    if (stale) {
      Plugin.watermark.CopyTo(memory);
      DrawPicture(memory, client, key);
    }
    Plugin.picture.CopyTo(screen);
  } else {
    if (watermark >= 0) Plugin.watermark.CopyTo(screen);
    DrawPicture(screen, client, key);
  }
  EndPaint(window, &ps);
  return 1;
}

void OnDestroy() {
  Plugin.picture.Release();
  Plugin.watermark.Release();
}

void OnStylus(HWND window, UINT message, LPARAM lParam) {
  Plugin.bar.OnMouse(message, lParam);
  Repaint(window);
}

void OnStylusUp(HWND window, LPARAM lParam) {
  Plugin.bar.OnMouse(WM_LBUTTONUP, lParam);
  // Lifted over the icon, left of the bar: the item's menu.
  int x = LOWORD(lParam), y = HIWORD(lParam);
  if (x < Plugin.bar.barLeft) ShowPluginMenu(Plugin.itemWindow, x, y);
  Repaint(window);
}

LRESULT OnNavigation(HWND window, WPARAM key) {
  if (key != VK_LEFT && key != VK_RIGHT) return 0;  // the shell moves the selection
  StepAndWriteLevel(&Plugin.profile, key == VK_RIGHT ? StepTowardMax : StepTowardMin);
  Repaint(window);
  return 1;
}

}  // namespace

LRESULT CALLBACK ItemWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT: return OnPaint(window);
    case WM_ERASEBKGND: return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: OnStylus(window, message, lParam); break;
    case WM_LBUTTONUP: OnStylusUp(window, lParam); break;
    case kQueryRefreshCache: return OnQueryRefresh(reinterpret_cast<void*>(wParam));
    case kReceivedSelection: Plugin.selected = 1; return 1;
    case kLostSelection: Plugin.selected = 0; break;
    case kUserNavigation: return OnNavigation(window, wParam);
    case kItemAction: ShowPluginMenu(Plugin.itemWindow, 10, 10); break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
