#include "module_folder.h"

namespace {
// Backslashes before this position are not looked at: a module in a short
// first-level folder (such as "\Windows\") has no folder of its own here.
const int kFirstFolderEnd = 11;
}  // namespace

int GetModuleFolder(HMODULE module, wchar_t* buffer, DWORD chars) {
  if (!buffer || chars == 0) return 0;
  DWORD length = GetModuleFileNameW(module, buffer, chars);
  if (length == 0) return 0;
  if (length >= chars) {
    // Cut short: its last backslash may not be the module's folder.
    buffer[chars - 1] = 0;
    return 0;
  }
  for (int p = static_cast<int>(length) - 1; p >= kFirstFolderEnd; --p) {
    if (buffer[p] == L'\\') {
      buffer[p + 1] = 0;
      return 1;
    }
  }
  return 0;
}
