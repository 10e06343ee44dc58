/*
 * Places a test library in folders made on demand, and later removes it with the folders it leaves
 * empty.
 */
#include "test_files.h"

bool PlaceCopy(const wchar_t* library, const std::wstring& path) {
  for (size_t p = path.find(L'\\', 3); p != std::wstring::npos; p = path.find(L'\\', p + 1))
    CreateDirectoryW(path.substr(0, p).c_str(), nullptr);
  return CopyFileW((handheld::TestFolder() + library).c_str(), path.c_str(), FALSE) != 0;
}

void RemoveWithFolders(const std::wstring& path) {
  DeleteFileW(path.c_str());
  std::wstring folder = path;
  for (size_t p = folder.rfind(L'\\'); p != std::wstring::npos && p > 2; p = folder.rfind(L'\\')) {
    folder.resize(p);
    // Windows removes only empty folders, so one still in use ends the climb.
    if (!RemoveDirectoryW(folder.c_str())) break;
  }
}
