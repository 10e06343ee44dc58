// Tells the Today screen to reload its items the way a handheld program
// does: the notice posted to the desktop window. Exit code 0 when the post
// was accepted.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  MSG msg;  // a program's message loop runs before it posts anything
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
  PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
  return PostMessageW(GetDesktopWindow(), WM_WININICHANGE, 0xF2, 0) ? 0 : 1;
}
