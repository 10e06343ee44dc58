// Real input on the handheld's screen, for people and scripts without a
// display (./handheld tap, drag, key, type):
//
//   hhinput tap X Y                  stylus down and up at screen pixel X,Y
//   hhinput drag X1 Y1 X2 Y2 [MS]    stylus down, moved over MS ms (200), up
//   hhinput key NAME [hold MS]       left right up down enter app1..app4
//   hhinput type TEXT                TEXT typed into the window with the focus
//
// Exit 0 once the input has been taken, 1 when the handheld's screen is not
// up or the input went astray, 2 on a wrong command line.
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

#include "screen_input.h"

namespace {

bool Number(const wchar_t* text, long low, long high, long* value) {
  wchar_t* end = nullptr;
  long v = wcstol(text, &end, 10);
  if (!end || end == text || *end || v < low || v > high) return false;
  *value = v;
  return true;
}

const long kMaxPixel = 4096;
const long kMaxMs = 60000;

int Usage() {
  fwprintf(stderr, L"usage: hhinput tap X Y | drag X1 Y1 X2 Y2 [MS] | key NAME [hold MS] | type TEXT\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  if (!_wcsicmp(argv[1], L"type")) {
    if (argc != 3 || wcslen(argv[2]) > static_cast<size_t>(screen_input::kMaxTyped)) return Usage();
    if (!screen_input::JoinHandheld()) {
      fwprintf(stderr, L"hhinput: the handheld's screen is not up\n");
      return 1;
    }
    bool typed = screen_input::Type(argv[2]);
    screen_input::Leave();
    return typed ? 0 : 1;
  }
  long v[5] = {0, 0, 0, 0, 200};
  const wchar_t* command = argv[1];
  int want = 0;
  if (!_wcsicmp(command, L"tap") && argc == 4) want = 2;
  else if (!_wcsicmp(command, L"drag") && (argc == 6 || argc == 7)) want = argc - 2;
  bool ok = want > 0 || !_wcsicmp(command, L"key");
  for (int i = 0; i < want && ok; ++i)
    ok = Number(argv[2 + i], i < 4 ? -kMaxPixel : 0, i < 4 ? kMaxPixel : kMaxMs, &v[i]);
  WORD key = 0;
  long hold = 0;
  if (!_wcsicmp(command, L"key")) {
    key = argc >= 3 ? screen_input::KeyCode(argv[2]) : 0;
    ok = key && (argc == 3 || (argc == 5 && !_wcsicmp(argv[3], L"hold") &&
                               Number(argv[4], 0, kMaxMs, &hold)));
  }
  if (!ok) return Usage();
  if (!screen_input::JoinHandheld()) {
    fwprintf(stderr, L"hhinput: the handheld's screen is not up\n");
    return 1;
  }
  // With the display's driver every stylus position would also move the
  // display's pointer, and the windows under it would report it back as
  // stray moves (./handheld setup keeps the driver away from this tool).
  GetSystemMetrics(SM_CXSCREEN);
  if (GetModuleHandleW(L"winex11.drv")) {
    fwprintf(stderr, L"hhinput: runs with the display's driver; ./handheld setup mends that\n");
    return 1;
  }
  bool delivered = false;
  if (key) delivered = screen_input::Key(key, static_cast<DWORD>(hold));
  else if (want == 2) delivered = screen_input::Tap(v[0], v[1]);
  else delivered = screen_input::Drag(v[0], v[1], v[2], v[3], static_cast<DWORD>(v[4]));
  screen_input::Leave();
  return delivered ? 0 : 1;
}
