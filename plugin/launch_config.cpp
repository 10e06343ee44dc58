/*
 * Builds the program's path from the module's folder and starts it without waiting for it to end.
 */
#include "launch_config.h"

#include <wchar.h>

#include "common/module_folder.h"
#include "platform/ce.h"

void LaunchConfig(HMODULE module) {
  static const wchar_t kProgram[] = L"Cfg.exe";
  wchar_t path[MAX_PATH];
  // Without the module's folder there is no path to start from.
  if (!GetModuleFolder(module, path, MAX_PATH)) return;
  size_t used = wcslen(path);
  // The terminator needs a place too: with MAX_PATH 260 the folder may take 252 characters.
  if (used + wcslen(kProgram) >= MAX_PATH) return;
  wcscpy(path + used, kProgram);
  PROCESS_INFORMATION started = {};
  if (!ce::CreateProcessW(path, nullptr, nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                          nullptr, nullptr, &started))
    return;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}
