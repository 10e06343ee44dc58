// levelcmd: changes the backlight level once from its command line, without
// a window. The exit code is the level found before the change.
#include <stdlib.h>
#include <windows.h>

#include "engine/device_profile.h"
#include "level_rules.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  wchar_t self[MAX_PATH];
  if (!GetModuleFileNameW(nullptr, self, MAX_PATH) || !__wargv || __argc < 1) return 0;
  DeviceProfile profile;
  profile.Load();
  DWORD current = 0;
  profile.GetLevel(&current);
  LevelRange range = {profile.minLevel, profile.maxLevel, profile.step};
  DWORD target = DecideTarget(__argc - 1, __wargv + 1, current, range);
  profile.SetLevel(target);
  return static_cast<int>(current);
}
