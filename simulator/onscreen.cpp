// Runs a program where a person would see it: on the handheld's screen when
// it is up, else where the caller is; waits for it and passes its exit code
// on (./handheld run).
//
//   onscreen PROGRAM [ARGS...]
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

#include "screen_input.h"
#include "today_shell.h"

namespace {

// The caller's command line after this program's own name, as given.
wchar_t* ArgumentsOf(wchar_t* line) {
  if (*line == L'"') {
    ++line;
    while (*line && *line != L'"') ++line;
    if (*line) ++line;
  } else {
    while (*line && *line != L' ' && *line != L'\t') ++line;
  }
  while (*line == L' ' || *line == L'\t') ++line;
  return line;
}

}  // namespace

int wmain(int argc, wchar_t**) {
  if (argc < 2) {
    fwprintf(stderr, L"usage: onscreen PROGRAM [ARGS...]\n");
    return 2;
  }
  wchar_t* line = ArgumentsOf(GetCommandLineW());
  wchar_t desktop[32];
  wcscpy(desktop, today::kDesktopName);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  if (screen_input::JoinHandheld()) si.lpDesktop = desktop;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    fwprintf(stderr, L"onscreen: cannot start %ls\n", line);
    return 2;
  }
  CloseHandle(pi.hThread);
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}
