// How the input tool learns that a program has taken its input: each event
// it sends carries a marker as its extra information, and a message hook in
// the receiving thread sets the marker's event once that thread takes the
// event's last message out of its queue.
#pragma once
#include <windows.h>
#include <wchar.h>

namespace input_taken {

const wchar_t kHookLibrary[] = L"C:\\windows\\hhinputhook.dll";
const char kHookProcedure[] = "InputTakenHook";

// What the event ends with; its last message is one of these.
enum Kind { kMove = 1, kDown = 2, kUp = 3, kKeyDown = 4, kKeyUp = 5 };

// tag 8 bits | serial 20 bits | kind 4 bits
const DWORD kTag = 0xB5000000u;

inline DWORD Marker(DWORD serial, Kind kind) {
  return kTag | ((serial & 0xFFFFFu) << 4) | static_cast<DWORD>(kind);
}

inline bool IsMarker(ULONG_PTR info) {
  return (static_cast<unsigned long long>(info) >> 32) == 0 && (info & 0xFF000000u) == kTag &&
         (info & 0xFu) >= kMove && (info & 0xFu) <= kKeyUp;
}

// True when `message` is the last one an event of the marker's kind makes.
inline bool Ends(ULONG_PTR marker, UINT message) {
  switch (marker & 0xFu) {
    case kMove: return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
    case kDown:
      return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
             message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK;
    case kUp: return message == WM_LBUTTONUP || message == WM_NCLBUTTONUP;
    case kKeyDown: return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    case kKeyUp: return message == WM_KEYUP || message == WM_SYSKEYUP;
  }
  return false;
}

// The events of one thread the tool's input goes to: "taken", set by the
// hook; "move sent", set by the tool while a stylus move of its is on the
// way. Moves are merged in the queue, and a move Wine adds where the stylus
// is would take the marker off one of the tool's, so any move the thread
// takes while one of the tool's is on the way counts as the tool's.
inline void EventName(const wchar_t* what, DWORD thread, wchar_t* name, size_t size) {
  _snwprintf(name, size, L"HHInput%ls-%lu", what, static_cast<unsigned long>(thread));
  name[size - 1] = 0;
}
const wchar_t kTaken[] = L"Taken";
const wchar_t kMoveSent[] = L"MoveSent";

}  // namespace input_taken
