// A program for an application button: records that it started, as which
// file, in which folder and with which arguments, in
// HKCU\Software\Lumora Tests\Button, then ends.
#include <windows.h>

#include <string>

namespace {

void SetText(HKEY key, const wchar_t* name, const std::wstring& text) {
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// Everything after the program's own name on the command line.
std::wstring Arguments() {
  const wchar_t* line = GetCommandLineW();
  bool quoted = *line == L'"';
  for (++line; *line && (quoted ? *line != L'"' : *line != L' '); ++line) {
  }
  if (*line == L'"') ++line;
  while (*line == L' ') ++line;
  return line;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Lumora Tests\\Button", 0, nullptr, 0,
                      KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 1;
  wchar_t self[MAX_PATH] = {}, folder[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  GetCurrentDirectoryW(MAX_PATH, folder);
  SetText(key, L"Args", Arguments());
  SetText(key, L"Folder", folder);
  DWORD starts = 0, size = 4;
  RegQueryValueExW(key, L"Starts", nullptr, nullptr, reinterpret_cast<BYTE*>(&starts), &size);
  ++starts;
  RegSetValueExW(key, L"Starts", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&starts), 4);
  // Written last: a waiting test reads the others once it sees the path.
  SetText(key, L"Path", self);
  RegCloseKey(key);
  return 0;
}
