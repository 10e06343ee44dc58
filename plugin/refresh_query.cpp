#include "engine/power_source.h"
#include "view/settings_event.h"
#include "item_window.h"
#include "plugin_state.h"
#include "today_item_record.h"

namespace {

// A shell that has not finished starting has its ready event unsignalled;
// a shell without such an event counts as ready.
bool ShellStarting() {
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, L"SYSTEM/ShellAPIReady");
  if (!ready) return false;
  bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  bool starting = existed && WaitForSingleObject(ready, 0) == WAIT_TIMEOUT;
  CloseHandle(ready);
  return starting;
}

bool ReloadOnSettingsChange() {
  if (!TakeSettingsChange(&Plugin.settingsChange)) return false;
  ReloadPluginSettings();
  return true;
}

bool SizeItem(TodayListItem* item) {
  if (!item) return true;
  if (item->cyp == Plugin.itemHeight) return false;
  item->cyp = Plugin.itemHeight;
  return true;
}

// With a level set for external power, the power source picks the level.
void FollowPowerSource() {
  DeviceProfile& p = Plugin.profile;
  if (p.powerLevel > p.maxLevel) return;
  DWORD target = IsOnExternalPower() ? p.powerLevel : p.previousLevel;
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
