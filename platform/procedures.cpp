#include "ce.h"

namespace ce {

// Export names are plain ASCII; a name with any other unit names nothing.
FARPROC GetProcAddressW(HMODULE module, LPCWSTR name) {
  char narrow[256];
  size_t i = 0;
  for (; name[i] && i + 1 < sizeof(narrow); ++i) {
    if (name[i] > 0x7F) return nullptr;
    narrow[i] = static_cast<char>(name[i]);
  }
  if (name[i]) return nullptr;  // longer than any export name we look up
  narrow[i] = 0;
  return ::GetProcAddress(module, narrow);
}

}  // namespace ce
