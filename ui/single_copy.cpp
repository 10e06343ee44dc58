#include "ui/single_copy.h"

#include "ui/dialog_class.h"

namespace {

// How long a second start waits for the first copy's window (a Cfg on a
// loaded handheld takes a second or two to show its sheet) and how often it
// looks.
const DWORD kWaitForFirstMs = 15000;
const DWORD kLookEveryMs = 50;

bool Taken(DWORD wait) { return wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED; }

}  // namespace

SingleCopy::SingleCopy(const wchar_t* mutexName, const wchar_t* windowClass)
    : mutex_(CreateMutexW(nullptr, FALSE, mutexName)), owned_(false) {
  // Without a lock the window search is all there is, as before.
  if (mutex_ == nullptr) {
    owned_ = BringRunningToFront(windowClass) == nullptr;
    return;
  }
  for (DWORD waited = 0; waited <= kWaitForFirstMs; waited += kLookEveryMs) {
    if (Taken(WaitForSingleObject(mutex_, kLookEveryMs))) {
      owned_ = true;
      return;
    }
    // The first copy holds the lock; once its window is made, it comes to
    // the front and this start is done.
    if (BringRunningToFront(windowClass)) return;
  }
}

SingleCopy::~SingleCopy() {
  if (mutex_ == nullptr) return;
  if (owned_) ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}
