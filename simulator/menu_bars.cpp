#include "menu_bars.h"

#include <wchar.h>

#include "platform/shell_meeting.h"

namespace menu_bars {

namespace {

const int kMaxBars = 32;
const int kMaxOwners = 8;  // owner chain looked up from the window in front
const int kMaxWindows = 512;
const DWORD kShowWaitMs = 1000;  // a busy program's bar, at most

struct Bars {
  HWND list[kMaxBars];
  int count;
};

BOOL CALLBACK Collect(HWND window, LPARAM param) {
  auto* bars = reinterpret_cast<Bars*>(param);
  wchar_t name[32];
  if (GetClassNameW(window, name, 32) && !wcscmp(name, shell_meeting::kMenuBarClass))
    bars->list[bars->count++] = window;
  return bars->count < kMaxBars;
}

// A bar the program shows, or one the shell put away for it; a bar its
// program keeps hidden stays so.
bool Wanted(HWND bar) {
  return IsWindowVisible(bar) || GetPropW(bar, shell_meeting::kBarAsideProperty) != nullptr;
}

// The bar of the window in front: its own, else that of the nearest window
// owning it. Of several, the uppermost.
HWND BarOf(const Bars& bars, HWND front) {
  HWND owner = front;
  for (int depth = 0; owner && depth < kMaxOwners; ++depth, owner = GetWindow(owner, GW_OWNER))
    for (int i = 0; i < bars.count; ++i)
      if (GetWindow(bars.list[i], GW_OWNER) == owner && Wanted(bars.list[i])) return bars.list[i];
  return nullptr;
}

// Whether a stylus on the bar's middle lands on it: no ordinary window over
// it.
bool OnTop(HWND bar) {
  RECT r;
  if (!GetWindowRect(bar, &r)) return true;
  POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  HWND window = GetTopWindow(nullptr);
  for (int i = 0; window && i < kMaxWindows; ++i, window = GetWindow(window, GW_HWNDNEXT)) {
    if (window == bar) return true;
    RECT w;
    if (IsWindowVisible(window) && GetWindowRect(window, &w) && PtInRect(&w, middle) &&
        !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST))
      return false;
  }
  return true;
}

void PutAway(HWND bar) {
  if (!IsWindowVisible(bar)) return;
  SetPropW(bar, shell_meeting::kBarAsideProperty, reinterpret_cast<HANDLE>(1));
  ShowWindowAsync(bar, SW_HIDE);
}

// A bar put away is shown again even while it still looks shown: the
// hiding may not have reached its program yet, and comes first.
void Bring(HWND bar) {
  bool away = RemovePropW(bar, shell_meeting::kBarAsideProperty) != nullptr;
  if (!away && IsWindowVisible(bar) && OnTop(bar)) return;
  SetWindowPos(bar, HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_ASYNCWINDOWPOS);
}

// Whether the bar is shown and on top, so that the others may go.
bool InPlace(HWND bar) {
  return IsWindowVisible(bar) && !GetPropW(bar, shell_meeting::kBarAsideProperty) && OnTop(bar);
}

}  // namespace

// The bar coming in front shows before the others go. A bar hidden first
// bares the window under it, and the display lifts a window it bares over
// every window overlapping that place: the Today screen rose over the
// program in front and its new bar, and took the next tap on the bar. A
// bar whose program does not show it in time leaves the others to go all
// the same.
void Follow(HWND front) {
  static HWND awaited = nullptr;
  static DWORD awaitedSince = 0;
  Bars bars = {};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&bars));
  HWND shown = front ? BarOf(bars, front) : nullptr;
  bool ready = !shown || InPlace(shown);
  if (ready || shown != awaited) {
    awaited = ready ? nullptr : shown;
    awaitedSince = GetTickCount();
  }
  if (ready || GetTickCount() - awaitedSince > kShowWaitMs)
    for (int i = 0; i < bars.count; ++i)
      if (bars.list[i] != shown) PutAway(bars.list[i]);
  if (shown) Bring(shown);
}

}  // namespace menu_bars
