/*
 * Starts programs, drives the simulated device and reads or sets registry values for tests. Run
 * waits on what Start launched, and RunInstalled and Device go through Run. The device readers
 * call hw::WriteOut before opening their files, and constructing a Fresh resets the device and
 * then clears the settings.
 */
#include "handheld.h"

#include <stdio.h>

#include "files.h"
#include "simulator/hw_state.h"

namespace handheld {

const wchar_t kInstallFolder[] = L"C:\\Program Files\\Orvane\\Lumora\\";
const wchar_t kSettings[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora\\Settings";

HANDLE Start(const std::wstring& program, const std::wstring& args, const wchar_t* desktop) {
  // The quotes keep a path with spaces, such as the install folder, as one argument.
  std::wstring line = L"\"" + program + L"\"";
  if (!args.empty()) line += L" " + args;
  // CreateProcessW may write into its command line, so it gets a writable, terminated copy.
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(0);
  std::wstring desktopName = desktop ? desktop : L"";
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  if (desktop) si.lpDesktop = &desktopName[0];
  PROCESS_INFORMATION pi = {};
  // Wine now and then refuses a start under heavy load; one more try tells
  // that apart from a program that cannot start.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &si, &pi)) {
      // Only the thread handle is closed here; the caller owns the process handle and must close
      // it.
      CloseHandle(pi.hThread);
      return pi.hProcess;
    }
    Sleep(50);
  }
  return nullptr;
}

long Run(const std::wstring& program, const std::wstring& args, DWORD timeoutMs,
         const wchar_t* desktop) {
  HANDLE process = Start(program, args, desktop);
  if (!process) return -1;
  // This -1 also remains after a timeout: 99 becomes the killed process's exit code, not the
  // result here.
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0)
    GetExitCodeProcess(process, &code);
  else
    TerminateProcess(process, 99);
  CloseHandle(process);
  return static_cast<long>(code);
}

long RunInstalled(const std::wstring& file, const std::wstring& args) {
  return Run(std::wstring(kInstallFolder) + file, args);
}

bool Device(const std::wstring& args) {
  return Run(L"C:\\windows\\hwctl.exe", args) == 0;
}

std::vector<std::wstring> Calls(bool withPowerQueries) {
  hw::WriteOut();
  std::vector<std::wstring> lines;
  // Searching backwards from position 0 can match only there, so this drops lines that begin with
  // the name, not those that merely contain it.
  for (std::wstring& s : ReadWideLines(L"C:\\handheld\\calls.log", 1000000))
    if (withPowerQueries || s.rfind(L"GetSystemPowerStatusEx", 0) != 0) lines.push_back(std::move(s));
  return lines;
}

DWORD PanelLevel() {
  hw::WriteOut();
  FILE* f = _wfopen(L"C:\\handheld\\state.txt", L"rt, ccs=UTF-8");
  DWORD level = 0;
  if (!f) return level;
  wchar_t line[300];
  // A later match overwrites an earlier one, so the last such line wins; "panel=7" gives 7, and no
  // match leaves 0.
  while (fgetws(line, 300, f))
    if (wcsncmp(line, L"panel=", 6) == 0) level = wcstoul(line + 6, nullptr, 10);
  fclose(f);
  return level;
}

DWORD WaitForPanel(DWORD expected, DWORD milliseconds) {
  DWORD level = PanelLevel();
  for (DWORD waited = 0; level != expected && waited < milliseconds; waited += 20) {
    Sleep(20);
    level = PanelLevel();
  }
  // On a timeout this is the last level seen, so the caller still has to compare it with the
  // expected one.
  return level;
}

void DeleteTree(HKEY root, const wchar_t* path) { RegDeleteTreeW(root, path); }

void ClearSettings() { DeleteTree(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora"); }

void SetRaw(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type, const void* data,
            DWORD bytes) {
  HKEY key;
  if (RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), bytes);
  RegCloseKey(key);
}

void SetDword(HKEY root, const wchar_t* path, const wchar_t* name, DWORD value) {
  SetRaw(root, path, name, REG_DWORD, &value, sizeof(value));
}

void SetText(HKEY root, const wchar_t* path, const wchar_t* name, const std::wstring& text) {
  // The size is in bytes and includes the terminator: "ab" takes (2 + 1) * 2 = 6.
  SetRaw(root, path, name, REG_SZ, text.c_str(),
         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool GetDword(HKEY root, const wchar_t* path, const wchar_t* name, DWORD* value) {
  DWORD size = sizeof(*value), type = 0;
  // Any type is let through the query, so the type and size are checked afterwards; a string of
  // four bytes is still refused.
  return RegGetValueW(root, path, name, RRF_RT_ANY, &type, value, &size) == ERROR_SUCCESS &&
         type == REG_DWORD && size == sizeof(*value);
}

bool ValueExists(HKEY root, const wchar_t* path, const wchar_t* name) {
  // With no buffer passed, only presence is tested, whatever the value's type or size.
  return RegGetValueW(root, path, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

Fresh::Fresh() {
  Device(L"reset");
  ClearSettings();
}

}  // namespace handheld
