#include "item_window.h"

#include "plugin_menu.h"
#include "plugin_state.h"
#include "today_item_record.h"
#include "view/level_step.h"

namespace {

void Repaint(HWND window) { InvalidateRect(window, nullptr, FALSE); }

void PaintInto(HWND window, HDC memory, const RECT& client) {
  HWND shell = GetParent(window);
  TodayWatermarkInfo watermark = {memory, client, window};
  SendMessageW(shell, kTodayDrawWatermark, 0, reinterpret_cast<LPARAM>(&watermark));
  if (Plugin.selected) {
    COLORREF highlight =
        static_cast<COLORREF>(SendMessageW(shell, kTodayGetColor, kTodayColorHighlight, 0));
    HBRUSH brush = CreateSolidBrush(highlight);
    FillRect(memory, &client, brush);
    DeleteObject(brush);
  }
  Plugin.bar.Draw(memory);
}

// Double-buffered: the shell's background, the highlight and the bar are
// drawn off screen and copied in one go.
LRESULT OnPaint(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(window, &ps);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  PaintInto(window, memory, client);
  BitBlt(screen, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(window, &ps);
  return 1;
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
    case WM_DESTROY: return 0;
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
