// torch: the backlight at its highest level under a white full-screen
// window until the stylus is lifted from it; then the level found at start
// comes back. The exit code is always 0.
#include <windows.h>

#include "common/language_resources.h"
#include "engine/device_profile.h"
#include "resource.h"
#include "platform/ce.h"
#include "torch_dialog.h"
#include "ui/dialog_class.h"
#include "ui/single_copy.h"

namespace {

LanguageResources language;
// Held while this torch shines, from before its level is read until after
// it is written back: a torch started meanwhile only brings this one forward.
const wchar_t kRunningLock[] = L"LumoraTorch.Running";

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  language.module = instance;
  // A torch already shines: bring it to the front and leave the level alone.
  SingleCopy copy(kRunningLock, kTorchClass);
  if (!copy.First()) return 0;
  // White from edge to edge: the dialog has no controls and paints nothing.
  RegisterDialogClass(instance, kTorchClass, ce::DefDlgProcW, 0);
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
