#include "engine/power_source.h"
#include "view/settings_event.h"
#include "item_window.h"
#include "plugin_state.h"
#include "today_item_record.h"

namespace {

// A shell that has not finished starting has its ready event unsignalled;
// a shell without such an event counts as ready. A shell once ready stays
// so for as long as it keeps this library loaded (a new shell loads its
// items anew), so the event is looked at only until then.
bool ShellStarting() {
  static bool readySeen = false;
  if (readySeen) return false;
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, L"SYSTEM/ShellAPIReady");
  if (!ready) return false;
  bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  bool starting = existed && WaitForSingleObject(ready, 0) == WAIT_TIMEOUT;
  CloseHandle(ready);
  readySeen = !starting;
  return starting;
}

bool PowerSwitching(const DeviceProfile& p) { return p.powerLevel <= p.maxLevel; }

bool ReloadOnSettingsChange() {
  if (!TakeSettingsChange(&Plugin.settingsChange)) return false;
  bool wasSwitching = PowerSwitching(Plugin.profile);
  ReloadPluginSettings();
  if (!wasSwitching && PowerSwitching(Plugin.profile)) Plugin.keepPresentLevel = true;
  return true;
}

bool SizeItem(TodayListItem* item) {
  if (!item) return true;
  if (item->cyp == Plugin.itemHeight) return false;
  item->cyp = Plugin.itemHeight;
  return true;
}

// None remembered yet, or switching just turned on: the level the handheld
// has is the one to keep on battery, and the one to come back to when the
// cord is pulled.
void KeepPresentLevel(DeviceProfile& p) {
  DWORD level = 0;
  p.GetLevel(&level);
  if (level >= p.minLevel && level <= p.maxLevel) p.StorePreviousLevel(level);
}

// With a level set for external power, the power source picks the level:
// on battery the remembered one as stored now, for every deliverable
// remembers the levels it sets there.
void FollowPowerSource() {
  DeviceProfile& p = Plugin.profile;
  bool justTurnedOn = Plugin.keepPresentLevel;
  Plugin.keepPresentLevel = false;
  if (!PowerSwitching(p)) return;
  DWORD target = p.powerLevel;
  if (!IsOnExternalPower()) {
    if (justTurnedOn || !p.LoadPreviousLevel()) return KeepPresentLevel(p);
    target = p.previousLevel;
  }
  if (target != CurrentLevel) p.SetLevel(target);
}

}  // namespace

LRESULT OnQueryRefresh(void* item) {
  if (ShellStarting()) return 0;
  LRESULT result = ReloadOnSettingsChange() ? 1 : 0;
  if (SizeItem(static_cast<TodayListItem*>(item))) result = 1;
  FollowPowerSource();
  DWORD level = 0;
  Plugin.profile.GetLevel(&level);
  if (level != CurrentLevel) {
    CurrentLevel = level;
    return 1;
  }
  return result;
}
