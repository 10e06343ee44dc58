// Captions as a Windows Mobile handheld draws them: without a program icon.
//
// Wine puts the desktop's default program icon (a wine glass) into the
// caption of every window with a system menu that has no icon of its own,
// unless the window has the modal dialog frame; a device never shows one. So
// the Today screen also sets a WH_CBT hook for every thread of the handheld's
// desktop, and a top-level window with a caption gets that frame when it is
// first activated, before its caption is drawn active. The frame itself looks
// the same.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK TodayCreateWindowHook(int code, WPARAM wParam,
                                                                        LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if ((style & WS_CAPTION) == WS_CAPTION && !(style & WS_CHILD) && !(extended & WS_EX_DLGMODALFRAME))
      SetWindowLongPtrW(window, GWL_EXSTYLE, extended | WS_EX_DLGMODALFRAME);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
