// The Windows Mobile Today screen's side of a custom item: the records and
// message numbers it uses with the item, as its interface documents them.
#pragma once
#include <windows.h>

#include <stddef.h>

// The shell's record of one item (TODAYLISTITEM); the item only sizes itself
// through cyp.
struct TodayListItem {
  wchar_t name[32];
  int type;
  DWORD order;
  DWORD cyp;  // item height in pixels
  BOOL enabled;
  BOOL options;
  DWORD flags;
  wchar_t dllPath[MAX_PATH];
  HINSTANCE dll;
  HWND window;
  BOOL sizeOnDraw;
  BYTE* cachedData;
  DWORD cachedBytes;
};
static_assert(offsetof(TodayListItem, cyp) == 72, "the shell writes and reads cyp here");

// lParam of TODAYM_DRAWWATERMARK (TODAYDRAWWATERMARKINFO).
struct TodayWatermarkInfo {
  HDC hdc;
  RECT rc;
  HWND window;
};

// Sent by the item to the Today screen.
const UINT kTodayGetColor = WM_USER + 100;       // TODAYM_GETCOLOR, 1124
const UINT kTodayDrawWatermark = WM_USER + 101;  // TODAYM_DRAWWATERMARK, 1125
const WPARAM kTodayColorHighlight = 0x10000022;  // TODAYCOLOR_HIGHLIGHT

// Sent by the Today screen to the item.
const UINT kQueryRefreshCache = WM_USER + 243;   // 1267
const UINT kReceivedSelection = WM_USER + 244;   // 1268
const UINT kLostSelection = WM_USER + 245;       // 1269
const UINT kUserNavigation = WM_USER + 246;      // 1270
const UINT kItemAction = WM_USER + 247;          // 1271
