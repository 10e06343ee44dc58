// The entry points of the handheld's device layer ("simdevice.dll"), as the
// desktop build of the platform finds them. Internal to platform/.
#pragma once
#include <windows.h>

namespace ce {
namespace seam {
struct DeviceLayer {
  HANDLE(WINAPI* open)(LPCWSTR name, DWORD access, DWORD share, DWORD creation);
  BOOL(WINAPI* control)(HANDLE device, DWORD code, LPVOID in, DWORD inSize,
                        LPVOID out, DWORD outSize, LPDWORD returned);
  BOOL(WINAPI* close)(HANDLE device);
  int(WINAPI* escape)(int escape, int inSize, LPCSTR in, int outSize, LPSTR out);
  BOOL(WINAPI* power)(BYTE* acLineStatus);
  BOOL(WINAPI* oemInfo)(LPWSTR buffer, UINT bytes);
};
// Null when the handheld has no device layer: then no device answers.
const DeviceLayer* Devices();
bool IsStreamDeviceName(LPCWSTR name);
// A function of a system library that is loaded on first use only.
FARPROC LateProc(const wchar_t* library, const char* name);
template <typename F>
F Late(const wchar_t* library, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(LateProc(library, name)));
}
}  // namespace seam
}  // namespace ce
