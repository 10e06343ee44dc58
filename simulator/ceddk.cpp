// "CEDDK.DLL" of the simulated handheld: maps the processor's backlight
// pulse-width register. A mapping is a page of ordinary memory holding the
// register's word; unmapping latches what was written into the register.
#include "hw_state.h"

namespace {
const DWORD kPwmRegister = 0x40B00014;
}

extern "C" {

__declspec(dllexport) PVOID MmMapIoSpace(LARGE_INTEGER address, ULONG bytes,
                                         BOOLEAN cached) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  hw::Record(L"MmMapIoSpace address=0x%llX bytes=%lu cached=%d",
             static_cast<unsigned long long>(address.QuadPart),
             static_cast<unsigned long>(bytes), cached ? 1 : 0);
  if (bytes == 0 || bytes > 4096) return nullptr;
  DWORD* page = static_cast<DWORD*>(
      VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (!page) return nullptr;
  page[0] = static_cast<ULONGLONG>(address.QuadPart) == kPwmRegister ? s.pwm : 0;
  page[1] = static_cast<DWORD>(address.QuadPart);  // remembered for the unmap
  page[2] = bytes;
  return page;
}

__declspec(dllexport) void MmUnmapIoSpace(PVOID base, ULONG bytes) {
  if (!base) return;
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  DWORD* page = static_cast<DWORD*>(base);
  hw::Record(L"MmUnmapIoSpace bytes=%lu register=0x%lX value=%lu",
             static_cast<unsigned long>(bytes), static_cast<unsigned long>(page[1]),
             static_cast<unsigned long>(page[0]));
  if (page[1] == kPwmRegister) {
    s.pwm = page[0];
    s.panel = page[0];
    hw::Save(s);
  }
  VirtualFree(base, 0, MEM_RELEASE);
}

}  // extern "C"
