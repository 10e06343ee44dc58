/*
 * Divides calls between the simulated handheld and Windows. Stream device opens, the backlight
 * escape and the OEM name query go through the table that Devices() fills on first use, while
 * control and close calls try that table first and then the system. Without the device layer the
 * first three fail and the other two go straight to Windows. Window and display functions are
 * looked up through LateProc when they are called, and a failed lookup gives the caller null, 0 or
 * FALSE.
 */
#include "device_seam.h"

#include "ce.h"

namespace ce {
namespace seam {

const DeviceLayer* Devices() {
  // Loaded once per process and kept, like a system library mapped into it.
  static DeviceLayer layer;
  static int state = 0;  // 0 not tried, 1 present, -1 absent
  if (state == 0) {
    // Marked absent before the load, so a missing library or entry point is not tried again in
    // this process.
    state = -1;
    HMODULE lib = ::LoadLibraryW(L"simdevice.dll");
    if (lib) {
      layer.open = reinterpret_cast<decltype(layer.open)>(
          reinterpret_cast<void*>(::GetProcAddress(lib, "SimDeviceOpen")));
      layer.control = reinterpret_cast<decltype(layer.control)>(
          reinterpret_cast<void*>(::GetProcAddress(lib, "SimDeviceIoControl")));
      layer.close = reinterpret_cast<decltype(layer.close)>(
          reinterpret_cast<void*>(::GetProcAddress(lib, "SimDeviceClose")));
      layer.escape = reinterpret_cast<decltype(layer.escape)>(
          reinterpret_cast<void*>(::GetProcAddress(lib, "SimDisplayEscape")));
      layer.power = reinterpret_cast<decltype(layer.power)>(
          reinterpret_cast<void*>(::GetProcAddress(lib, "SimPowerStatus")));
      layer.oemInfo = reinterpret_cast<decltype(layer.oemInfo)>(
          reinterpret_cast<void*>(::GetProcAddress(lib, "SimOemInfo")));
      // All six entry points must be found; callers then use any of them without a null check.
      if (layer.open && layer.control && layer.close && layer.escape &&
          layer.power && layer.oemInfo)
        state = 1;
    }
  }
  return state == 1 ? &layer : nullptr;
}

// CE stream driver names: three letters, one digit, a colon.
bool IsStreamDeviceName(LPCWSTR name) {
  // The tests run left to right and stop at the first mismatch, so a short name is not read past
  // its terminator. "BKL1:" passes; "BKL10:" fails at index 4, where the colon is due.
  if (!name) return false;
  for (int i = 0; i < 3; ++i) {
    wchar_t c = name[i];
    if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'))) return false;
  }
  return name[3] >= L'0' && name[3] <= L'9' && name[4] == L':' && name[5] == 0;
}

FARPROC LateProc(const wchar_t* library, const char* name) {
  // Kept for the process, as the system's own libraries are on the device.
  HMODULE module = ::GetModuleHandleW(library);
  // Loaded only if the process does not have it yet. This reference is not released, so the
  // function pointers handed out stay valid.
  if (!module) module = ::LoadLibraryW(library);
  return module ? ::GetProcAddress(module, name) : nullptr;
}

}  // namespace seam

HDC GetDC(HWND window) {
  auto call = seam::Late<HDC(WINAPI*)(HWND)>(L"user32.dll", "GetDC");
  return call ? call(window) : nullptr;
}

int ReleaseDC(HWND window, HDC dc) {
  auto call = seam::Late<int(WINAPI*)(HWND, HDC)>(L"user32.dll", "ReleaseDC");
  return call ? call(window, dc) : 0;
}

HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share,
                   LPSECURITY_ATTRIBUTES security, DWORD creation, DWORD flags,
                   HANDLE templateFile) {
  if (!seam::IsStreamDeviceName(name))
    return ::CreateFileW(name, access, share, security, creation, flags,
                         templateFile);
  const seam::DeviceLayer* dev = seam::Devices();
  if (!dev) {
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // Only four arguments reach the device; security, flags and the template file are dropped.
  return dev->open(name, access, share, creation);
}

BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in, DWORD inSize,
                     LPVOID out, DWORD outSize, LPDWORD returned,
                     LPOVERLAPPED overlapped) {
  const seam::DeviceLayer* dev = seam::Devices();
  // Gives the layer a place for the byte count when the caller passes null.
  DWORD scratch = 0;
  if (dev && dev->control(device, code, in, inSize, out, outSize,
                          returned ? returned : &scratch))
    return TRUE;
  if (dev && ::GetLastError() == ERROR_INVALID_HANDLE) return FALSE;
  return ::DeviceIoControl(device, code, in, inSize, out, outSize, returned,
                           overlapped);
}

BOOL CloseHandle(HANDLE handle) {
  const seam::DeviceLayer* dev = seam::Devices();
  // A handle the layer does not close is taken for an ordinary system handle.
  if (dev && dev->close(handle)) return TRUE;
  return ::CloseHandle(handle);
}

int ExtEscape(HDC dc, int escape, int inSize, LPCSTR in, int outSize,
              LPSTR out) {
  if (escape != kBacklightEscape) {
    auto call = seam::Late<int(WINAPI*)(HDC, int, int, LPCSTR, int, LPSTR)>(
        L"gdi32.dll", "ExtEscape");
    return call ? call(dc, escape, inSize, in, outSize, out) : 0;
  }
  const seam::DeviceLayer* dev = seam::Devices();
  return dev ? dev->escape(escape, inSize, in, outSize, out) : 0;
}

BOOL SystemParametersInfoW(UINT action, UINT param, PVOID data, UINT winIni) {
  if (action != SPI_GETOEMINFO) {
    auto call = seam::Late<BOOL(WINAPI*)(UINT, UINT, PVOID, UINT)>(
        L"user32.dll", "SystemParametersInfoW");
    return call ? call(action, param, data, winIni) : FALSE;
  }
  const seam::DeviceLayer* dev = seam::Devices();
  // For this query `param` is the buffer's size in bytes.
  return dev ? dev->oemInfo(static_cast<LPWSTR>(data), param) : FALSE;
}

}  // namespace ce
