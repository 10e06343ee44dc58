// The input tool's message hook, loaded into the thread its input goes to:
// it tells the tool when that thread takes an event of the tool's out of its
// queue (see input_taken.h).
#include <windows.h>

#include "input_taken.h"

namespace {

HANDLE Open(const wchar_t* what, DWORD access) {
  wchar_t name[48];
  input_taken::EventName(what, GetCurrentThreadId(), name, 48);
  return OpenEventW(access, FALSE, name);
}

bool MoveSent() {
  HANDLE sent = Open(input_taken::kMoveSent, SYNCHRONIZE);
  if (!sent) return false;
  bool set = WaitForSingleObject(sent, 0) == WAIT_OBJECT_0;
  CloseHandle(sent);
  return set;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK InputTakenHook(int code, WPARAM wParam,
                                                                 LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE && lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    ULONG_PTR info = static_cast<ULONG_PTR>(GetMessageExtraInfo());
    bool ours = input_taken::IsMarker(info) && input_taken::Ends(info, msg->message);
    bool move = msg->message == WM_MOUSEMOVE || msg->message == WM_NCMOUSEMOVE;
    if (!ours && move) ours = MoveSent();
    if (ours) {
      if (HANDLE taken = Open(input_taken::kTaken, EVENT_MODIFY_STATE)) {
        SetEvent(taken);
        CloseHandle(taken);
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
