// Names and messages of the simulated handheld's Today screen, shared by the
// screen, its desktop-notice hook and the tests that drive it.
#pragma once
#include <windows.h>

namespace today {

// The Windows Mobile shell's desktop window class: the Today screen.
const wchar_t kWindowClass[] = L"DesktopExplorerWindow";
// The Wine desktop that is the handheld's screen.
const wchar_t kDesktopName[] = L"Handheld";
const wchar_t kReadyEvent[] = L"SYSTEM/ShellAPIReady";
const wchar_t kItemsKey[] = L"SOFTWARE\\Microsoft\\Today\\Items";

// The Today item interface.
const UINT kGetColor = 1124;       // TODAYM_GETCOLOR
const UINT kDrawWatermark = 1125;  // TODAYM_DRAWWATERMARK
const UINT kQueryRefreshCache = 1267;
const UINT kReceivedSelection = 1268;
const UINT kLostSelection = 1269;
const UINT kUserNavigation = 1270;
const UINT kAction = 1271;
const WPARAM kReloadItems = 0xF2;  // wParam of WM_WININICHANGE
const int kCreateItemOrdinal = 240;
const int kOptionsOrdinal = 241;
const wchar_t kOptionsDialog[] = L"IDD_TODAY_CUSTOM";

const WPARAM kColorText = 0x10000004;             // TODAYCOLOR_TEXT
const WPARAM kColorHighlight = 0x10000022;        // TODAYCOLOR_HIGHLIGHT
const WPARAM kColorHighlightedText = 0x10000023;  // TODAYCOLOR_HIGHLIGHTEDTEXT

// The simulator's own messages to the Today window (tests and tools).
const UINT kStepRefresh = WM_APP + 1;  // one round of refresh queries now;
                                       // answers bit i set for item i that said 1
const UINT kOpenOptions = WM_APP + 2;  // post: wParam item index
const UINT kItemWindow = WM_APP + 3;   // wParam index -> item window or 0
const UINT kSelection = WM_APP + 4;    // -> selected index or -1
const UINT kItemCount = WM_APP + 5;
const UINT kDesktopNotice = WM_APP + 6;  // a WM_WININICHANGE posted to the desktop
const UINT kReloadCount = WM_APP + 7;    // reloads done since start
const UINT kOptionsCount = WM_APP + 8;   // options dialogs closed since start
const UINT kFlush = WM_APP + 9;          // paint whatever waits to be painted
// Posted after other posted input, kMark(n) lets a sender learn with
// kLastMark that the screen has handled everything it posted before.
const UINT kMark = WM_APP + 10;
const UINT kLastMark = WM_APP + 11;
// The screen process's own GDI objects (wParam 0) or kernel handles (1).
const UINT kProcessObjects = WM_APP + 12;
// Repaints every item wParam times, each painted to the end.
const UINT kRepaintItems = WM_APP + 13;
// WM_COPYDATA with this dwData and a GrabRequest: the screen writes the client
// area of a window of its own (0: the whole screen) as a 32-bit BMP file.
const ULONG_PTR kGrabData = 0x47524142;  // 'GRAB'

struct GrabRequest {
  unsigned long long window;  // HWND as a number, so both sides agree on size
  wchar_t path[MAX_PATH];
};

}  // namespace today
