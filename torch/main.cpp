// torch: the backlight at its highest level under a white full-screen
// window until the stylus is lifted from it; then the level found at start
// comes back. The exit code is always 0.
#include <windows.h>

#include "common/language_resources.h"
#include "engine/device_profile.h"
#include "resource.h"
#include "torch_dialog.h"

namespace {

LanguageResources language;

// A torch already shines: bring it to the front and leave the level alone.
bool ActivateRunningTorch() {
  HWND running = FindWindowW(kTorchClass, nullptr);
  if (!running) return false;
  ShowWindow(running, SW_SHOW);
  SetForegroundWindow(running);
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  language.module = instance;
  if (ActivateRunningTorch()) return 0;
  RegisterTorchClass(instance);
  DeviceProfile profile;
  profile.Load();
  DWORD savedLevel = 0;
  profile.GetLevel(&savedLevel);
  profile.SetLevel(profile.maxLevel);
  TorchDialog dialog(&language);
  dialog.RunModal(IDD_TORCH, nullptr);
  profile.SetLevel(savedLevel);
  return 0;
}
