// Libraries that lack some of their functions, put by the tests in place of
// the handheld's "CEDDK.DLL" or "iPAQUtil.dll". Each function present records
// that it was called, so a test can show the engine left it alone.
#include <windows.h>

#include "simulator/hw_state.h"

extern "C" {

#if defined(PARTIAL_MAP_ONLY)
__declspec(dllexport) PVOID MmMapIoSpace(LARGE_INTEGER, ULONG, BOOLEAN) {
  hw::Record(L"partial MmMapIoSpace");
  static DWORD word;
  return &word;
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
