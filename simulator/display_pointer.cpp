/*
 * Low-level mouse hook that swallows mouse events lacking the injected flag and passes the others
 * on. The system calls such a hook through the message loop of the thread that set it, so Run
 * keeps pumping until the destructor posts WM_QUIT, then unhooks on that same thread.
 */
#include "display_pointer.h"

namespace today {

namespace {

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && lParam &&
      !(reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->flags & LLMHF_INJECTED))
    return 1;  // the display's pointer, not the stylus
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

DWORD WINAPI PointerGuard::Run(LPVOID param) {
  auto* self = static_cast<PointerGuard*>(param);
  HHOOK hook = SetWindowsHookExW(WH_MOUSE_LL, MouseHook, GetModuleHandleW(nullptr), 0);
  // Stored before the event is set, so active() is settled once the constructor's wait succeeds.
  self->active_ = hook != nullptr;
  SetEvent(self->ready_);
  if (!hook) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  UnhookWindowsHookEx(hook);
  return 0;
}

PointerGuard::PointerGuard() {
  ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!ready_) return;
  thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
  if (thread_) WaitForSingleObject(ready_, 5000);
}

PointerGuard::~PointerGuard() {
  if (thread_) {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, 5000);
    CloseHandle(thread_);
  }
  if (ready_) CloseHandle(ready_);
}

}  // namespace today
