// Small window and bitmap chores shared by the Today screen, its tools and
// the tests that drive it.
#pragma once
#include <windows.h>

namespace today {

// A 32-bit top-down DIB section of width x height; bits receives its pixels.
inline HBITMAP CreateTopDownDib(int width, int height, void** bits) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  *bits = nullptr;
  return CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, bits, nullptr, 0);
}

// A copy of the window's pixels as they stand, width x height from its
// corner: its whole window with the frame, or its client area. The DIB (the
// caller deletes it), or 0; bits receives its pixels.
inline HBITMAP CopyWindowPixels(HWND window, bool withFrame, int width, int height, void** bits) {
  HBITMAP bitmap = CreateTopDownDib(width, height, bits);
  if (!bitmap) return nullptr;
  bool ok = false;
  HDC source = withFrame ? GetWindowDC(window) : GetDC(window);
  HDC memory = CreateCompatibleDC(source);
  if (source && memory) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    ok = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != 0;
    GdiFlush();
    SelectObject(memory, old);
  }
  if (memory) DeleteDC(memory);
  if (source) ReleaseDC(window, source);
  if (ok) return bitmap;
  DeleteObject(bitmap);
  return nullptr;
}

// Asks a window (the Today screen's, a program's) to close and waits for its
// process to end, ending it when it does not within five seconds.
inline void CloseWindowProcess(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
  PostMessageW(window, WM_CLOSE, 0, 0);
  if (!process) return;
  if (WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) TerminateProcess(process, 1);
  CloseHandle(process);
}

}  // namespace today
