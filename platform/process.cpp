#include <string>

#include "ce.h"

namespace {
// A CE path starts at the root of the one file system; here that root is the
// system drive.
std::wstring DesktopPath(LPCWSTR path) {
  std::wstring result(path);
  bool fromRoot = path[0] == L'\\' && path[1] != L'\\';
  if (fromRoot) {
    wchar_t windows[MAX_PATH];
    UINT n = GetSystemWindowsDirectoryW(windows, MAX_PATH);
    if (n >= 2 && n < MAX_PATH && windows[1] == L':') result.insert(0, windows, 2);
  }
  return result;
}
}  // namespace

namespace ce {

BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, LPSECURITY_ATTRIBUTES processSecurity,
                    LPSECURITY_ATTRIBUTES threadSecurity, BOOL inherit, DWORD flags,
                    LPVOID environment, LPCWSTR directory, LPSTARTUPINFOW startup,
                    LPPROCESS_INFORMATION info) {
  if (!application)
    return ::CreateProcessW(nullptr, commandLine, processSecurity, threadSecurity, inherit, flags,
                            environment, directory, startup, info);
  std::wstring path = DesktopPath(application);
  // A desktop program takes the first word of its command line as its own
  // name; CE passes the arguments alone.
  std::wstring line = L"\"" + path + L"\"";
  if (commandLine && commandLine[0]) line += L" " + std::wstring(commandLine);
  STARTUPINFOW none = {};
  none.cb = sizeof(none);
  return ::CreateProcessW(path.c_str(), &line[0], processSecurity, threadSecurity, inherit, flags,
                          environment, directory, startup ? startup : &none, info);
}

}  // namespace ce
