// The display's pointer kept off the handheld's screen. Every handheld on a
// shared display lies at the display's corner, so the pointer another one
// moves (and the moves Wine makes up where the pointer rests whenever a
// window appears or leaves under it) would land as stray stylus moves. While
// a guard lives, only injected input (./handheld tap, drag, the tests) moves
// the stylus.
#pragma once
#include <windows.h>

namespace today {

class PointerGuard {
 public:
  // Watches from a thread of its own, so that a busy shell delays no input.
  PointerGuard();
  ~PointerGuard();
  PointerGuard(const PointerGuard&) = delete;
  PointerGuard& operator=(const PointerGuard&) = delete;

  bool active() const { return active_; }

 private:
  static DWORD WINAPI Run(LPVOID param);

  HANDLE thread_ = nullptr;
  HANDLE ready_ = nullptr;
  DWORD threadId_ = 0;
  bool active_ = false;
};

}  // namespace today
