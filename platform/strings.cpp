#include "ce.h"

namespace ce {

LPCWSTR LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  if (buffer || bufferMax) {
    return ::LoadStringW(instance, id, buffer, bufferMax) > 0 ? buffer : nullptr;
  }
  // The desktop loader's pointer form: the entry as stored, with its length.
  LPCWSTR text = nullptr;
  int length = ::LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || !text || text[length - 1] != 0) return nullptr;
  return text;
}

}  // namespace ce
