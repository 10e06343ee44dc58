// The shell's watermark under the item, asked for on every paint (the shell
// decides what lies under its items) into a kept 32-bit section, and
// compared with the one asked for before: the item's kept picture is drawn
// again only when the shell's bytes changed.
#pragma once
#include <windows.h>

class WatermarkCopy {
 public:
  WatermarkCopy() = default;
  ~WatermarkCopy() { Release(); }
  WatermarkCopy(const WatermarkCopy&) = delete;
  WatermarkCopy& operator=(const WatermarkCopy&) = delete;

  // Sends the shell the watermark request for window's client area;
  // answers 1 when the watermark differs from the last one taken (or there
  // was none), 0 when it is the same, -1 when no section could be made
  // (the caller then asks the shell to paint into its own context).
  int Take(HWND shell, HWND window, const RECT& client);
  // Copies the last watermark taken to (0, 0) of hdc.
  void CopyTo(HDC hdc) const;
  void Release();

 private:
  HDC memory_ = nullptr;
  HBITMAP section_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
  BYTE* last_ = nullptr;  // the bytes taken before, width_ * height_ * 4
  int width_ = 0, height_ = 0;
  bool haveLast_ = false;
};
