#include "screen_input.h"

#include <stdio.h>
#include <wchar.h>

#include "input_taken.h"
#include "today_shell.h"

namespace screen_input {

namespace {

// Between two stylus positions of a drag; a person's stylus reports about
// this often.
const DWORD kMoveInterval = 15;
const int kMaxMoves = 2000;
const DWORD kTakeMs = 5000;
const DWORD kUpTakeMs = 1000;

// The threads the tool's message hook watches; a tool run reaches few.
const int kMaxWatched = 16;
struct Watched {
  DWORD thread;
  HHOOK hook;
  HANDLE taken, moveSent;
} g_watched[kMaxWatched];
int g_watchedCount = 0;
HMODULE g_hookLibrary = nullptr;
HOOKPROC g_hookProcedure = nullptr;

HHOOK g_keyboard = nullptr, g_mouse = nullptr;
ULONG_PTR g_sending = 0;  // the marker of the event being sent
bool g_swallowed = false;
DWORD g_serial = 0;

// Called first of the desktop's low-level hooks (the tool's are the newest):
// learns whether a later one keeps the event from every window.
LRESULT Watch(int code, WPARAM wParam, LPARAM lParam, ULONG_PTR extra) {
  LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
  if (code == HC_ACTION && result && g_sending && extra == g_sending) g_swallowed = true;
  return result;
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  ULONG_PTR extra = lParam ? reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->dwExtraInfo : 0;
  return Watch(code, wParam, lParam, extra);
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  ULONG_PTR extra = lParam ? reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->dwExtraInfo : 0;
  return Watch(code, wParam, lParam, extra);
}

HANDLE ThreadEvent(const wchar_t* what, DWORD thread) {
  wchar_t name[48];
  input_taken::EventName(what, thread, name, 48);
  return CreateEventW(nullptr, TRUE, FALSE, name);
}

// The tool's message hook on the thread that owns `window`, or 0.
Watched* WatchThreadOf(HWND window) {
  DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (!thread) return nullptr;
  for (int i = 0; i < g_watchedCount; ++i)
    if (g_watched[i].thread == thread) return &g_watched[i];
  if (!g_hookLibrary) g_hookLibrary = LoadLibraryW(input_taken::kHookLibrary);
  if (g_hookLibrary && !g_hookProcedure)
    g_hookProcedure = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void (*)()>(GetProcAddress(g_hookLibrary, input_taken::kHookProcedure)));
  if (!g_hookProcedure || g_watchedCount == kMaxWatched) return nullptr;
  Watched w = {thread, nullptr, ThreadEvent(input_taken::kTaken, thread),
               ThreadEvent(input_taken::kMoveSent, thread)};
  if (w.taken && w.moveSent)
    w.hook = SetWindowsHookExW(WH_GETMESSAGE, g_hookProcedure, g_hookLibrary, thread);
  if (!w.hook) {
    if (w.taken) CloseHandle(w.taken);
    if (w.moveSent) CloseHandle(w.moveSent);
    return nullptr;
  }
  g_watched[g_watchedCount] = w;
  return &g_watched[g_watchedCount++];
}

// Waits for the event (or only the time, without one) while the tool's own
// hooks run: every event of the desktop passes them first.
bool WaitPumping(HANDLE event, DWORD ms) {
  DWORD start = GetTickCount();
  for (;;) {
    DWORD waited = GetTickCount() - start;
    if (waited >= ms) return false;
    DWORD r = MsgWaitForMultipleObjects(event ? 1 : 0, &event, FALSE, ms - waited, QS_SENDMESSAGE);
    if (event && r == WAIT_OBJECT_0) return true;
    if (r != WAIT_OBJECT_0 + (event ? 1 : 0)) return false;
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

bool WatchLowLevel() {
  if (!g_keyboard)
    g_keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleW(nullptr), 0);
  if (!g_mouse) g_mouse = SetWindowsHookExW(WH_MOUSE_LL, MouseHook, GetModuleHandleW(nullptr), 0);
  return g_keyboard && g_mouse;
}

// Sends one event to `target` and returns once its thread has taken the
// event's last message out of its queue and gone back for the next one (so
// after the handler ran, or once a modal loop it opened waits), or a
// low-level hook kept the event from every window. False when that did not
// happen in time.
bool Deliver(INPUT* in, HWND target, input_taken::Kind kind, UINT count = 1) {
  if (!target) return SendInput(count, in, sizeof(*in)) == count;  // nobody there to take it
  Watched* watched = WatchLowLevel() ? WatchThreadOf(target) : nullptr;
  if (!watched) return false;
  if (!g_serial) g_serial = GetTickCount() << 8;
  ULONG_PTR marker = input_taken::Marker(++g_serial, kind);
  INPUT* last = in + count - 1;  // the events before it are not waited for
  if (last->type == INPUT_MOUSE) last->mi.dwExtraInfo = marker;
  else last->ki.dwExtraInfo = marker;
  ResetEvent(watched->taken);
  if (kind == input_taken::kMove) SetEvent(watched->moveSent);
  g_sending = marker;
  g_swallowed = false;
  bool ok = SendInput(count, in, sizeof(*in)) == count;
  bool sent = ok;
  ok = ok && (g_swallowed || WaitPumping(watched->taken, kUpTakeMs));
  // A modal loop opened by a press, or a topmost shell window raised over
  // the target meanwhile, may take the event where the hook does not look;
  // it has been given once the target's thread answers.
  DWORD_PTR answered = 0;
  if (!ok && sent && SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_NORMAL, kTakeMs, &answered))
    ok = true;
  g_sending = 0;
  ResetEvent(watched->moveSent);
  if (!ok) {
    static const char* const kNames[] = {"", "move", "down", "up", "key down", "key up"};
    wchar_t name[64] = L"";
    GetClassNameW(target, name, 64);
    fprintf(stderr, "hhinput: a %s was not taken by window %p (%ls, thread %lu) in %lu ms\n",
            kNames[kind], static_cast<void*>(target), name, watched->thread, kTakeMs);
  }
  // Answered when the thread looks for its next message; a window the
  // event ended answers at once.
  DWORD_PTR ignored;
  if (ok && !g_swallowed)
    SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_NORMAL, kTakeMs, &ignored);
  return ok;
}

HWND WindowAt(int x, int y) {
  POINT p = {x, y};
  return WindowFromPoint(p);
}

// The window the stylus at (x, y) reaches: the one holding the capture of
// the thread in front, or the one under it.
HWND StylusTarget(int x, int y) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (GetGUIThreadInfo(0, &info) && info.hwndCapture) return info.hwndCapture;
  return WindowAt(x, y);
}

// The window the keys reach: the focus of the thread in front.
HWND KeyTarget() {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (GetGUIThreadInfo(0, &info) && (info.hwndFocus || info.hwndActive))
    return info.hwndFocus ? info.hwndFocus : info.hwndActive;
  return GetForegroundWindow();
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
  input_taken::Kind kind = buttons & MOUSEEVENTF_LEFTDOWN ? input_taken::kDown
                           : buttons & MOUSEEVENTF_LEFTUP ? input_taken::kUp
                                                          : input_taken::kMove;
  return Deliver(&in, StylusTarget(x, y), kind);
}

// Down at (x, y): the move is taken first, so it carries no button.
bool Touch(int x, int y) {
  // A move to where the stylus already rests makes no message to wait for.
  POINT at = {};
  bool there = GetCursorPos(&at) && at.x == x && at.y == y;
  bool moved = there || Mouse(x, y, 0);
  return Mouse(x, y, MOUSEEVENTF_LEFTDOWN) && moved;
}

}  // namespace

bool JoinHandheld() {
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, GENERIC_ALL);
  if (!desktop) return false;
  if (SetThreadDesktop(desktop)) return true;  // stays open while in use
  CloseDesktop(desktop);
  return false;
}

void Leave() {
  if (g_keyboard) UnhookWindowsHookEx(g_keyboard);
  if (g_mouse) UnhookWindowsHookEx(g_mouse);
  g_keyboard = g_mouse = nullptr;
  for (int i = 0; i < g_watchedCount; ++i) {
    UnhookWindowsHookEx(g_watched[i].hook);
    CloseHandle(g_watched[i].taken);
    CloseHandle(g_watched[i].moveSent);
  }
  g_watchedCount = 0;
}

bool Tap(int x, int y) {
  bool ok = Touch(x, y);
  return Mouse(x, y, MOUSEEVENTF_LEFTUP) && ok;
}

bool Drag(int x1, int y1, int x2, int y2, DWORD milliseconds) {
  bool ok = Touch(x1, y1);
  int moves = static_cast<int>(milliseconds / kMoveInterval);
  if (moves < 1) moves = 1;
  if (moves > kMaxMoves) moves = kMaxMoves;
  int lastX = x1, lastY = y1;
  for (int i = 1; i <= moves; ++i) {
    WaitPumping(nullptr, milliseconds / static_cast<DWORD>(moves));
    int x = x1 + static_cast<int>(static_cast<long long>(x2 - x1) * i / moves);
    int y = y1 + static_cast<int>(static_cast<long long>(y2 - y1) * i / moves);
    // A step that lands on the same pixel moves nothing and makes no message.
    if (x == lastX && y == lastY) continue;
    ok = Mouse(x, y, 0) && ok;
    lastX = x;
    lastY = y;
  }
  return Mouse(x2, y2, MOUSEEVENTF_LEFTUP) && ok;
}

bool Key(WORD virtualKey, DWORD holdMs) {
  INPUT in[2] = {};
  in[0].type = INPUT_KEYBOARD;
  in[0].ki.wVk = virtualKey;
  in[0].ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  bool extended = virtualKey >= VK_LEFT && virtualKey <= VK_DOWN;
  in[0].ki.dwFlags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
  in[1] = in[0];
  in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  // A quick press goes down and up in one report, as a keyboard sends it: a
  // program that repeats a held key on its timer gets the two back to back,
  // however long a busy machine takes to deliver each.
  if (!holdMs) return Deliver(in, KeyTarget(), input_taken::kKeyUp, 2);
  bool ok = Deliver(&in[0], KeyTarget(), input_taken::kKeyDown);
  WaitPumping(nullptr, holdMs);
  return Deliver(&in[1], KeyTarget(), input_taken::kKeyUp) && ok;
}

namespace {

// One unit as a key going down and up; its answer once the program with
// the focus has taken it.
bool TypeUnit(wchar_t unit, bool waitTaken) {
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
  if (!waitTaken) return SendInput(2, in, sizeof(INPUT)) == 2;
  bool ok = Deliver(&in[0], KeyTarget(), input_taken::kKeyDown);
  return Deliver(&in[1], KeyTarget(), input_taken::kKeyUp) && ok;
}

}  // namespace

bool Type(const wchar_t* text, bool waitTaken) {
  if (!text) return false;
  bool ok = true;
  for (int i = 0; i < kMaxTyped && text[i]; ++i) {
    if (text[i] == L'\r' && text[i + 1] == L'\n') continue;  // one Enter for a CR LF
    ok = TypeUnit(text[i] == L'\r' ? L'\n' : text[i], waitTaken) && ok;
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
