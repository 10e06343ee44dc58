#include "screen_input.h"

#include <wchar.h>

#include "today_shell.h"

namespace screen_input {

namespace {

// Between two stylus positions of a drag; a person's stylus reports about
// this often.
const DWORD kMoveInterval = 15;
const int kMaxMoves = 2000;
const DWORD kAnswerMs = 3000;
const DWORD kPickUpMs = 15;

// A thread takes its sent messages before its input: once it has answered
// one, it goes on to the input queued before, and a second one sent a
// moment later is answered only after that input has been handled (or a
// modal loop it opened runs).
void WaitUntilTaken(HWND window) {
  if (!window) return;
  DWORD_PTR ignored;
  for (int i = 0; i < 2; ++i) {
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, kAnswerMs,
                             &ignored))
      return;
    if (!i) Sleep(kPickUpMs);
  }
}

HWND WindowAt(int x, int y) {
  POINT p = {x, y};
  return WindowFromPoint(p);
}

// Absolute positions are fractions of the screen in 1/65536; this one lands
// on pixel v of a screen `size` pixels wide. The screen is the one this
// process started on, so the tool is started on the handheld's screen.
LONG Normalized(int v, int size) {
  if (size <= 0) return 0;
  return static_cast<LONG>((static_cast<long long>(v) * 65536 + size - 1) / size);
}

// The stylus at (x, y), touching or leaving the screen there. A press or a
// lift where the stylus already is moves nothing.
bool Mouse(int x, int y, DWORD buttons) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = Normalized(x, GetSystemMetrics(SM_CXSCREEN));
  in.mi.dy = Normalized(y, GetSystemMetrics(SM_CYSCREEN));
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  return SendInput(1, &in, sizeof(in)) == 1;
}

// Down at (x, y): the move is taken first, so it carries no button.
bool Touch(int x, int y) {
  if (!Mouse(x, y, 0)) return false;
  WaitUntilTaken(WindowAt(x, y));
  return Mouse(x, y, MOUSEEVENTF_LEFTDOWN);
}

}  // namespace

bool JoinHandheld() {
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, GENERIC_ALL);
  if (!desktop) return false;
  if (SetThreadDesktop(desktop)) return true;  // stays open while in use
  CloseDesktop(desktop);
  return false;
}

bool Tap(int x, int y) {
  bool ok = Touch(x, y);
  HWND target = WindowAt(x, y);
  WaitUntilTaken(target);
  ok = Mouse(x, y, MOUSEEVENTF_LEFTUP) && ok;
  WaitUntilTaken(target);
  return ok;
}

bool Drag(int x1, int y1, int x2, int y2, DWORD milliseconds) {
  bool ok = Touch(x1, y1);
  HWND target = WindowAt(x1, y1);
  WaitUntilTaken(target);
  int moves = static_cast<int>(milliseconds / kMoveInterval);
  if (moves < 1) moves = 1;
  if (moves > kMaxMoves) moves = kMaxMoves;
  for (int i = 1; i <= moves; ++i) {
    Sleep(milliseconds / static_cast<DWORD>(moves));
    int x = x1 + static_cast<int>(static_cast<long long>(x2 - x1) * i / moves);
    int y = y1 + static_cast<int>(static_cast<long long>(y2 - y1) * i / moves);
    ok = Mouse(x, y, 0) && ok;
  }
  WaitUntilTaken(target);
  ok = Mouse(x2, y2, MOUSEEVENTF_LEFTUP) && ok;
  WaitUntilTaken(target);
  return ok;
}

bool Key(WORD virtualKey, DWORD holdMs) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = virtualKey;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  bool extended = virtualKey >= VK_LEFT && virtualKey <= VK_DOWN;
  in.ki.dwFlags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
  bool ok = SendInput(1, &in, sizeof(in)) == 1;
  WaitUntilTaken(GetForegroundWindow());
  if (holdMs) Sleep(holdMs);
  in.ki.dwFlags |= KEYEVENTF_KEYUP;
  ok = SendInput(1, &in, sizeof(in)) == 1 && ok;
  WaitUntilTaken(GetForegroundWindow());
  return ok;
}

namespace {

// One unit as a key going down and up; its answer once the program with
// the focus has taken it.
bool TypeUnit(wchar_t unit) {
  INPUT in[2] = {};
  for (INPUT& key : in) {
    key.type = INPUT_KEYBOARD;
    if (unit == L'\n' || unit == L'\b') {
      key.ki.wVk = unit == L'\n' ? VK_RETURN : VK_BACK;
      key.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key.ki.wVk, MAPVK_VK_TO_VSC));
    } else {
      key.ki.wScan = unit;
      key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
  }
  in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  bool ok = SendInput(2, in, sizeof(INPUT)) == 2;
  WaitUntilTaken(GetForegroundWindow());
  return ok;
}

}  // namespace

bool Type(const wchar_t* text) {
  if (!text) return false;
  bool ok = true;
  for (int i = 0; i < kMaxTyped && text[i]; ++i) {
    if (text[i] == L'\r' && text[i + 1] == L'\n') continue;  // one Enter for a CR LF
    ok = TypeUnit(text[i] == L'\r' ? L'\n' : text[i]) && ok;
  }
  return ok;
}

WORD KeyCode(const wchar_t* name) {
  static const struct {
    const wchar_t* name;
    WORD key;
  } kKeys[] = {{L"left", VK_LEFT},  {L"right", VK_RIGHT}, {L"up", VK_UP},
               {L"down", VK_DOWN},  {L"enter", VK_RETURN}, {L"app1", 0xC1},
               {L"app2", 0xC2},     {L"app3", 0xC3},     {L"app4", 0xC4}};
  if (!name) return 0;
  for (const auto& k : kKeys)
    if (!_wcsicmp(name, k.name)) return k.key;
  return 0;
}

}  // namespace screen_input
