// "iPAQUtil.dll" of the simulated handheld: the vendor library of one model
// family. A get answers what the set for the same power source stored; the
// panel shows the level of the source the device runs on.
#include "hw_state.h"

namespace {

BOOL Set(bool power, const DWORD* level, const wchar_t* name) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  if (!level) {
    hw::Record(L"%ls null", name);
    return FALSE;
  }
  // A model's library keeps only levels of its range.
  bool taken = !s.model || (*level >= s.minLevel && *level <= s.maxLevel);
  hw::Record(L"%ls %lu%ls", name, static_cast<unsigned long>(*level), taken ? L"" : L" -> ignored");
  if (!taken) return FALSE;
  (power ? s.ipaqPower : s.ipaqBattery) = *level;
  if (power == hw::OnExternal(s)) s.panel = *level;
  hw::Save(s);
  return TRUE;
}

BOOL Get(bool power, DWORD* level, const wchar_t* name) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  DWORD value = power ? s.ipaqPower : s.ipaqBattery;
  hw::Record(L"%ls -> %lu", name, static_cast<unsigned long>(value));
  if (!level) return FALSE;
  *level = value;
  return TRUE;
}

}  // namespace

extern "C" {
__declspec(dllexport) BOOL iPAQSetOnPowerBrightnessLevel(DWORD* level) {
  return Set(true, level, L"iPAQSetOnPowerBrightnessLevel");
}
__declspec(dllexport) BOOL iPAQSetOnBatteryBrightnessLevel(DWORD* level) {
  return Set(false, level, L"iPAQSetOnBatteryBrightnessLevel");
}
__declspec(dllexport) BOOL iPAQGetOnPowerBrightnessLevel(DWORD* level) {
  return Get(true, level, L"iPAQGetOnPowerBrightnessLevel");
}
__declspec(dllexport) BOOL iPAQGetOnBatteryBrightnessLevel(DWORD* level) {
  return Get(false, level, L"iPAQGetOnBatteryBrightnessLevel");
}
}
