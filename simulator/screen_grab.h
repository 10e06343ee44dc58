// The handheld's whole screen as a person sees it: every visible top-level
// window of every program on its desktop, composed bottom to top.
//
// Wine keeps a window's pixels in the memory of the process that owns it
// (the X server only gets copies, and other handhelds' windows may lie over
// this one's on a shared display), so each window is copied by its own
// process: a WH_CALLWNDPROC hook (screengrab.dll) set on the desktop for the
// grab answers a sent request by copying the window into shared memory.
#pragma once
#include <windows.h>
#include <stdint.h>

#include <vector>

namespace screen_grab {

// The hook library, its procedure and the request sent to each window.
const wchar_t kHookLibrary[] = L"C:\\windows\\screengrab.dll";
const char kHookProcedure[] = "ScreenGrabHook";
const wchar_t kRequestMessage[] = L"HandheldScreenGrab";
// Shared memory of one request: this prefix and the request number (wParam).
const wchar_t kSectionPrefix[] = L"Local\\HandheldScreenGrab-";
const int kMaxSide = 4096;

// Head of the shared memory; the window's pixels follow, top row first,
// 0x00RRGGBB as a DIB holds them.
struct SectionHead {
  uint32_t width, height;  // set by the requester: the window's size
  uint32_t done;           // set to 1 by the window's process once copied
  uint32_t reserved;
};

// Composes the screen of the calling thread's desktop (the thread must be
// on the handheld's desktop and may own no windows that it does not pump).
// Pixels are COLORREF order (0x00BBGGRR), top row first.
bool Compose(int* width, int* height, std::vector<uint32_t>* pixels);

}  // namespace screen_grab
