// What comes in front when the window in front closes, as on a device: the
// window lying on top of those left. The display here hands the activation
// to the window under the closed one instead (the Today screen under Cfg,
// raised over a popup that lay above it). Also which window the display
// lifted over others without anyone asking. Runs in the taskbar's process.
#pragma once
#include <windows.h>

namespace window_order {

// Whether no shown window of another process lies above `window` (the
// shell's own bars may, and a program's open menu, drop-down list or tip).
// The display puts a full-screen program's window over the topmost ones a
// moment after it came in front, so the shell's bars look again rather than
// only when the foreground changes.
bool AboveOthers(HWND window);

class Stack {
 public:
  // Notes the order of the windows a person can bring in front, top first.
  void Note();
  // The first of the noted windows still there that can take the
  // activation and lay above `front`, the window the display chose; 0 when
  // none did, or `front` was not among them.
  HWND OnTop(HWND front) const;
  // The lowest of the noted windows that lay above `window` and lies under
  // it now, or 0. The display lifts a window it bares for a moment (a bar or
  // a window hidden over it) over every window overlapping that place.
  HWND RisenOver(HWND window) const;

 private:
  static const int kMax = 32;
  HWND windows_[kMax] = {};
  int count_ = 0;
};

}  // namespace window_order
