// One running copy of a program, even when two start at the same moment.
// A named mutex, held by the running copy for its whole life, is taken
// before any window is made, so "is a copy running" does not depend on
// whether the other copy's window exists yet.
#pragma once
#include <windows.h>

class SingleCopy {
 public:
  // mutexName names the copy's lock; windowClass is the class of the window
  // a second start brings to the front.
  SingleCopy(const wchar_t* mutexName, const wchar_t* windowClass);
  ~SingleCopy();
  SingleCopy(const SingleCopy&) = delete;
  SingleCopy& operator=(const SingleCopy&) = delete;

  // True when this process is the running copy. Otherwise another copy ran
  // first: its window has been brought to the front once it showed, and this
  // process should end. A copy that ends while this one waits hands the lock
  // on, and this process becomes the running copy.
  bool First() const { return owned_; }

 private:
  HANDLE mutex_;
  bool owned_;
};
