// Libraries that lack some of their functions, put by the tests in place of
// the handheld's "CEDDK.DLL" or "iPAQUtil.dll". Each function present records
// that it was called, so a test can show the engine left it alone.
#include <windows.h>

#include "simulator/hw_state.h"

extern "C" {

#if defined(PARTIAL_MAP_ONLY)
// A register written straight through its mapping, as hardware is: the
// mapping is a view of a named section that outlives this library (a view
// holds its section), and the tests read the word from the same section.
__declspec(dllexport) PVOID MmMapIoSpace(LARGE_INTEGER address, ULONG bytes, BOOLEAN cached) {
  hw::Record(L"partial MmMapIoSpace address=0x%llX bytes=%lu cached=%d",
             static_cast<unsigned long long>(address.QuadPart),
             static_cast<unsigned long>(bytes), cached ? 1 : 0);
  HANDLE section = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096,
                                      L"PartialCeddkRegister");
  if (!section) return nullptr;
  PVOID view = MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, 4096);
  CloseHandle(section);
  return view;
}
#elif defined(PARTIAL_UNMAP_ONLY)
__declspec(dllexport) void MmUnmapIoSpace(PVOID, ULONG) {
  hw::Record(L"partial MmUnmapIoSpace");
}
#elif defined(PARTIAL_IPAQ_POWER_ONLY)
__declspec(dllexport) BOOL iPAQSetOnPowerBrightnessLevel(DWORD* level) {
  hw::Record(L"partial iPAQSetOnPowerBrightnessLevel %lu", static_cast<unsigned long>(*level));
  return TRUE;
}
__declspec(dllexport) BOOL iPAQGetOnPowerBrightnessLevel(DWORD* level) {
  hw::Record(L"partial iPAQGetOnPowerBrightnessLevel");
  *level = 9;
  return TRUE;
}
#else  // none of the four
__declspec(dllexport) BOOL iPAQGetBatteryStatus(DWORD* status) {
  *status = 0;
  return TRUE;
}
#endif

}  // extern "C"
