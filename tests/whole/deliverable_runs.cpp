#include "deliverable_runs.h"

#include <vector>

#include "simulator/today_shell.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace whole {

namespace {

const wchar_t kPopupClass[] = L"BrelPopup_cLass";
const wchar_t kTorchClass[] = L"LumoraTorch";

std::wstring InstalledPath(const wchar_t* file) {
  return std::wstring(handheld::kInstallFolder) + file;
}

HANDLE StartOnScreen(const wchar_t* file, const std::wstring& args) {
  return handheld::Start(InstalledPath(file), args, today::kDesktopName);
}

// Waits for the process; a process still running is ended and counts as hung.
Ending Finish(HANDLE process, DWORD timeoutMs) {
  Ending e;
  if (!process) return e;
  if (WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process, 99);
    WaitForSingleObject(process, 5000);
    e.outcome = Outcome::Hung;
  } else {
    GetExitCodeProcess(process, &e.code);
    e.outcome = IsCrashCode(e.code) ? Outcome::Crashed : Outcome::Ended;
  }
  CloseHandle(process);
  return e;
}

// The worse of two endings; a program that ends with anything but 0 counts
// as crashed when zero says it must.
Ending Worse(Ending a, Ending b, bool zero) {
  if (zero && b.outcome == Outcome::Ended && b.code != 0) b.outcome = Outcome::Crashed;
  return static_cast<int>(b.outcome) > static_cast<int>(a.outcome) ? b : a;
}

// Polls until a window of the class shows or the process has ended; a
// window that exists without showing is answered after the wait.
HWND WaitForWindow(const wchar_t* windowClass, HANDLE process, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 20) {
    if (HWND w = FindOnScreen(windowClass)) return w;
    if (WaitForSingleObject(process, 20) == WAIT_OBJECT_0) break;
  }
  return FindOnScreen(windowClass, false);
}

}  // namespace

bool Installed(const wchar_t* file) {
  return GetFileAttributesW(InstalledPath(file).c_str()) != INVALID_FILE_ATTRIBUTES;
}

const char* Describe(Outcome outcome) {
  switch (outcome) {
    case Outcome::Ended: return "ended";
    case Outcome::Crashed: return "crashed";
    case Outcome::Hung: return "hung";
    default: return "did not start";
  }
}

bool IsCrashCode(DWORD code) {
  return (code >= 0xC0000000u && code < 0xC0001000u) || code == 0x80000003u ||
         code == 0x40000015u;
}

Ending RunLevelcmd(const std::wstring& args, DWORD timeoutMs) {
  return Finish(StartOnScreen(L"levelcmd.exe", args), timeoutMs);
}

Ending PopupOnAndOff() {
  HANDLE first = StartOnScreen(L"popup.exe", L"");
  if (!first) return Ending();
  HWND window = WaitForWindow(kPopupClass, first, 5000);
  bool shown = window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE);
  Ending worst;
  worst.outcome = Outcome::Ended;
  // A popup that closed itself meanwhile is opened again by the next start;
  // the one after closes it.
  // The program finds its window by class, shown or not.
  for (int start = 0; start < 4 && FindOnScreen(kPopupClass, false); ++start) {
    HANDLE again = StartOnScreen(L"popup.exe", L"");
    worst = Worse(worst, Finish(again, 10000), true);
    for (int i = 0; i < 100 && FindOnScreen(kPopupClass, false); ++i) Sleep(20);
  }
  worst = Worse(worst, Finish(first, 10000), true);
  worst.shown = shown;
  return worst;
}

Ending TorchOnAndOff() {
  HANDLE torch = StartOnScreen(L"torch.exe", L"");
  if (!torch) return Ending();
  HWND w = WaitForWindow(kTorchClass, torch, 5000);
  if (w) {
    PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 160));
    PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(120, 160));
  }
  Ending none;
  none.outcome = Outcome::Ended;
  Ending e = Worse(none, Finish(torch, 10000), true);
  e.shown = w != nullptr;
  return e;
}

DWORD PopupKey(const wchar_t* key, DWORD expected) {
  DWORD seen = handheld::PanelLevel();
  HANDLE process = StartOnScreen(L"popup.exe", L"");
  HWND popup = process ? handheld_screen::WaitFor(kPopupClass) : nullptr;
  if (popup) {
    WaitForInputIdle(process, 3000);
    handheld_screen::Key(key);
    seen = handheld::WaitForPanel(expected);
    PostMessageW(popup, WM_CLOSE, 0, 0);
  }
  if (process) {
    if (WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) TerminateProcess(process, 99);
    CloseHandle(process);
  }
  return seen;
}

HWND FindOnScreen(const wchar_t* windowClass, bool visibleOnly) {
  return visibleOnly ? handheld_screen::Find(windowClass) : handheld_screen::FindAny(windowClass);
}

}  // namespace whole
