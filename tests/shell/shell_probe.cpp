// Uses the shell calls as a program on the handheld does; see shell_probe.h.
#include "tests/shell/shell_probe.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include <string>

#include "platform/shell.h"
#include "platform/shell_bars.h"
#include "simulator/today_screen_window.h"
#include "simulator/today_shell.h"

namespace {

using namespace shell_probe;

// Runs one of five modes chosen by the first command-line word and turns its outcome into the exit
// code. The bar, white and window modes make a window of one shared class, hand it to the shell
// and then pump messages until it is destroyed; the dialog mode runs a modal loop instead, and the
// controls mode checks and leaves. Meanwhile a test can question the window by message: both
// window procedures pass what they don't handle themselves to Common, which answers from these
// globals. Owner and dialog share them, so their commands add up in one count.
LRESULT g_lastCommand = 0, g_commands = 0, g_mark = 0;

// Base 0 lets the text choose its own base: "0x2A" gives 42, "010" gives 8. Missing or non-numeric
// text gives 0, which callers read as "not given".
DWORD Number(const wchar_t* text) {
  if (!text) return 0;
  return static_cast<DWORD>(wcstoul(text, nullptr, 0));
}

bool OwnWindow(HWND window) {
  DWORD pid = 0;
  // The thread lookup answers 0 for a handle that is no window, so a stale handle is refused
  // before the process ids are compared.
  return window && GetWindowThreadProcessId(window, &pid) && pid == GetCurrentProcessId();
}

LRESULT OnGrab(HWND self, const COPYDATASTRUCT* data) {
  // The size must match exactly before the copy below, so a request of another layout is refused
  // with 0, the same answer as a failed grab.
  if (!data || data->dwData != today::kGrabData || data->cbData != sizeof(today::GrabRequest)) return 0;
  today::GrabRequest request;
  memcpy(&request, data->lpData, sizeof(request));
  // The path comes from another process and may lack its terminator; this one keeps later reads
  // inside the array.
  request.path[MAX_PATH - 1] = 0;
  HWND target = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(request.window));
  if (!target) target = self;
  if (!OwnWindow(target)) return 0;
  // Paints what is still pending at once, so that the picture shows the window's current state.
  UpdateWindow(target);
  return today::GrabWindow(target, request.path) ? 1 : 0;
}

// The answers every probe window gives; -1 when the message is not one.
LRESULT Common(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      g_lastCommand = LOWORD(wParam);
      ++g_commands;
      return 0;
    case kLastCommand:
      return g_lastCommand;
    case kCommandCount:
      return g_commands;
    case kMark:
      g_mark = static_cast<LRESULT>(wParam);
      return 0;
    case kLastMark:
      return g_mark;
    case WM_COPYDATA:
      return OnGrab(window, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
  }
  // Both callers compare with -1 and only then fall back to their default handling, so 0 stays
  // usable as a real answer.
  return -1;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The slow end of a dialog opened by kOpenEndingDialog, messages handled
// meanwhile (its owner's bar among them).
void EndSlowly(HWND dialog) {
  // Read before the link to the owner is cut below; afterwards the dialog could no longer name it.
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner) EnableWindow(owner, TRUE);
  SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  SetWindowLongPtrW(dialog, GWLP_HWNDPARENT, 0);
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 it
  // gives 512.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 2000;) {
    // Wakes for a message or after 50 ms, so the time is checked again even when nothing arrives.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG msg;
    // At most 100 messages a round, or a steady stream of them could hold the loop past its 2
    // seconds.
    for (int i = 0; i < 100 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  EndDialog(dialog, IDOK);
  if (owner) SetForegroundWindow(owner);
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kOpenEndingDialog) {
    // The same four slots that Dialog fills: flags, module, bar id, slow end. A local array is
    // enough, since the modal call returns only after the dialog has ended.
    const wchar_t* params[4] = {L"0", nullptr, nullptr, L"slow"};
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kDialogTemplate), window, DialogProc,
                    reinterpret_cast<LPARAM>(params));
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  // Only White sets this property. Destroying the window posts the quit message, which ends Loop
  // and so the process with 0.
  if (message == WM_LBUTTONUP && GetPropW(window, L"ProbeEndsOnLift")) {
    DestroyWindow(window);
    return 0;
  }
  LRESULT answer = Common(window, message, wParam, lParam);
  return answer != -1 ? answer : DefWindowProcW(window, message, wParam, lParam);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const wchar_t* const* args = reinterpret_cast<const wchar_t* const*>(lParam);
    // The argument array is at hand only in this message, so the wish for a slow end is kept on
    // the window until IDOK comes.
    if (args[3]) SetPropW(dialog, L"ProbeEndsSlowly", reinterpret_cast<HANDLE>(1));
    SHINITDLGINFO info = {SHIDIM_FLAGS, dialog, Number(args[0])};
    SHInitDialog(&info);
    if (args[1] && args[2]) {
      SHMENUBARINFO bar = {};
      bar.cbSize = sizeof(bar);
      bar.hwndParent = dialog;
      bar.nToolBarId = Number(args[2]);
      bar.hInstRes = LoadLibraryW(args[1]);
      SHCreateMenuBar(&bar);
    }
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK && GetPropW(dialog, L"ProbeEndsSlowly")) {
    // Removed first, because EndSlowly dispatches messages: a second IDOK arriving there would
    // otherwise start another slow end inside this one.
    RemovePropW(dialog, L"ProbeEndsSlowly");
    EndSlowly(dialog);
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // Counted here because Common would count the command without closing the dialog. The result
    // becomes the exit code in dialog mode: 1 for IDOK, 2 for IDCANCEL.
    ++g_commands;
    g_lastCommand = LOWORD(wParam);
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  LRESULT answer = Common(dialog, message, wParam, lParam);
  if (answer == -1) return FALSE;
  // A dialog procedure's own return value only says whether the message was handled; the sender
  // gets its answer from this slot.
  SetWindowLongPtrW(dialog, DWLP_MSGRESULT, answer);
  return TRUE;
}

// The window is created hidden, so that a caller can give it to the shell before it first appears.
HWND MakeWindow(HINSTANCE instance, const wchar_t* title, int x, int y, int w, int h) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = OwnerProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kOwnerClass;
  RegisterClassW(&wc);
  return CreateWindowExW(0, kOwnerClass, title, WS_POPUP, x, y, w, h, nullptr, nullptr, instance,
                         nullptr);
}

int Loop() {
  MSG msg;
  // GetMessageW gives 0 for the quit message and -1 for an error; the comparison ends the loop on
  // both.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

shell_bars::Box Between() {
  // On a 480x640 screen this is the strip from 52 to 588, leaving a bar's height free at the top
  // and bottom.
  return shell_bars::DialogArea(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), true);
}

BOOL CALLBACK CountBars(HWND window, LPARAM count) {
  wchar_t name[32];
  if (GetClassNameW(window, name, 32) && !wcscmp(name, L"menu_worker")) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// What the bar says of itself, for the tests: one line each.
void Report(const wchar_t* path, BOOL result, HWND bar) {
  std::wstring partial = std::wstring(path) + L".part";  // the report appears whole
  FILE* f = _wfopen(partial.c_str(), L"w, ccs=UTF-8");
  if (!f) return;
  int bars = 0;
  // Looks only at this thread's top-level windows, so bars of other programs are not counted.
  EnumThreadWindows(GetCurrentThreadId(), CountBars, reinterpret_cast<LPARAM>(&bars));
  fwprintf(f, L"result %d\nbars %d\n", result, bars);
  LRESULT count = bar ? SendMessageW(bar, TB_BUTTONCOUNT, 0, 0) : 0;
  fwprintf(f, L"count %d\n", static_cast<int>(count));
  // At most 16 buttons are listed, while the count line above still gives the full number.
  for (LRESULT i = 0; i < count && i < 16; ++i) {
    TBBUTTON button = {};
    SendMessageW(bar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
    wchar_t text[64] = L"";
    // Asked without a buffer, the bar gives the length without the terminator. Up to 63 characters
    // therefore fit in text; a longer text, or -1 for an unknown command, leaves it empty.
    LRESULT length = SendMessageW(bar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand), 0);
    if (length >= 0 && length < 64)
      SendMessageW(bar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand), reinterpret_cast<LPARAM>(text));
    fwprintf(f, L"button %d %d %ls\n", button.idCommand, button.fsState, text);
  }
  fclose(f);
  // The file is closed before this, as Windows would not rename it while it is open here.
  MoveFileExW(partial.c_str(), path, MOVEFILE_REPLACE_EXISTING);
}

int Bar(HINSTANCE instance, wchar_t** args, int count) {
  if (count < 5) return 2;
  shell_bars::Box area = Between();
  HWND owner = MakeWindow(instance, L"Probe owner", area.left, area.top, area.right - area.left,
                          area.bottom - area.top);
  if (!owner) return 1;
  ShowWindow(owner, SW_SHOW);
  SetForegroundWindow(owner);
  SHMENUBARINFO bar = {};
  // Size 0 stands for the true size; another number lets a test hand over a structure of the wrong
  // size.
  bar.cbSize = Number(args[3]) ? Number(args[3]) : sizeof(bar);
  bar.hwndParent = owner;
  bar.dwFlags = Number(args[2]);
  bar.nToolBarId = Number(args[1]);
  bar.hInstRes = wcscmp(args[0], L"-") ? LoadLibraryW(args[0]) : instance;
  BOOL result = SHCreateMenuBar(&bar);
  // Written before the result is looked at, so a refused bar leaves a report too.
  Report(args[4], result, bar.hwndMB);
  if (!result) return kRefused;
  return Loop();
}

int Dialog(HINSTANCE instance, wchar_t** args, int count) {
  // A module counts only together with an id: with two arguments the module is dropped and the
  // dialog opens without a bar.
  const wchar_t* params[4] = {count > 0 ? args[0] : L"0", count > 2 ? args[1] : nullptr,
                              count > 2 ? args[2] : nullptr, nullptr};
  return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(kDialogTemplate), nullptr,
                                          DialogProc, reinterpret_cast<LPARAM>(params)));
}

// As the torch does: full-screen state first, then over everything.
int White(HINSTANCE instance, wchar_t** args, int count) {
  HWND window = MakeWindow(instance, L"", 0, 0, 10, 10);
  if (!window) return 1;
  SetPropW(window, L"ProbeEndsOnLift", reinterpret_cast<HANDLE>(1));
  SHFullScreen(window, count > 0 ? Number(args[0]) : 0x2A);
  // Sizing and showing in one call keeps the 10x10 window from ever being seen at that size.
  SetWindowPos(window, HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
               SWP_SHOWWINDOW);
  SetForegroundWindow(window);
  return Loop();
}

int Window(HINSTANCE instance, wchar_t** args, int count) {
  if (count < 1) return 2;
  shell_bars::Box area = Between();
  HWND window = MakeWindow(instance, args[0], area.left, area.top, area.right - area.left,
                           area.bottom - area.top);
  if (!window) return 1;
  DWORD flags = count > 1 ? Number(args[1]) : 0;
  // Done while the window is still hidden, so the shell's state is asked for before it comes in
  // front.
  if (flags) SHFullScreen(window, flags);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  return Loop();
}

int Controls() {
  // Exit 1 means the call itself answered FALSE, 4 that one of the classes below is not
  // registered, so a failed test tells the two apart.
  if (!SHInitExtraControls()) return 1;
  WNDCLASSW wc;
  const wchar_t* classes[] = {WC_LISTVIEWW, WC_TABCONTROLW, TRACKBAR_CLASSW, UPDOWN_CLASSW};
  for (const wchar_t* name : classes)
    if (!GetClassInfoW(nullptr, name, &wc)) return 4;
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 2) return 2;
  wchar_t** args = argv + 2;
  int count = argc - 2;
  // An unknown mode ends with 2, like a mode given too few arguments.
  int rc = 2;
  if (!wcscmp(argv[1], L"bar")) rc = Bar(instance, args, count);
  else if (!wcscmp(argv[1], L"dialog")) rc = Dialog(instance, args, count);
  else if (!wcscmp(argv[1], L"white")) rc = White(instance, args, count);
  else if (!wcscmp(argv[1], L"window")) rc = Window(instance, args, count);
  else if (!wcscmp(argv[1], L"controls")) rc = Controls();
  // The modes' arguments point into this one block, so it is freed only after the mode has
  // returned.
  LocalFree(argv);
  return rc;
}
