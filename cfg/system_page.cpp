/*
 * Shows the device profile and a few other settings as rows, and keeps the profile in step with
 * the device mode. FillRows reads the OEM name and builds the rows, then runs ApplyPreset, which
 * needs both. Later a change of the mode row arrives in HandleMessage and runs ApplyPreset again.
 * The rows point into CfgProfile, CfgView and TodayEnabled, the same objects that the sheet's
 * apply stores.
 */
#include "cfg/system_page.h"

#include "cfg/apply_preset.h"
#include "cfg/cfg_state.h"
#include "cfg/choice_texts.h"
#include "cfg/oem_name.h"
#include "cfg/resource.h"
#include "cfg/row_plan.h"

namespace {

// How the level is reached and where the registry values lie: names of
// the platform, the same in every language.
const wchar_t* const kMethodTexts[] = {L"WM2003",   L"WM5/WM6", L"IPAQ hx2190", L"Asus P5x",
                                       L"Asus P7x", L"Mitac",   L"PXA"};
// Paired with kMethodTexts by position: the text at index 2 stands for the value at index 2. A new
// method needs an entry in both arrays and a higher count in its row below, now 7.
const int32_t kMethodValues[] = {RegistryOnly,      RegistryAndDriver,        VendorLibrary,
                                 RegistryAndEscape, RegistryAndDriverCommand, BacklightDriver,
                                 PwmRegister};
const wchar_t* const kRootKeyTexts[] = {L"HKCU", L"HKLM"};

// Limits typing to four characters, so 9999 is the largest level or step that can be entered.
const int kLevelDigits = 4;

}  // namespace

int SystemPage::FillRows() {
  ReadOemName();
  DeviceProfile& p = CfgProfile;
  // The order here fixes the row numbers that kModeRow, kFirstPresetRow and kLastPresetRow stand
  // for: the mode is row 1, the method row 2 and the power addend row 10. A row inserted or moved
  // among these needs the constants changed too, or the wrong rows become read-only.
  const RowPlan rows[] = {
      {IDS_TODAY_ITEM, &TodayEnabled, 0, KindChoice, Choices.yesNo, kChoicePositions, 2, nullptr},
      {IDS_DEVICE_MODE, &CfgView.deviceMode, 0, KindChoice, Choices.deviceModes, kChoicePositions, 2,
       nullptr},
      {IDS_METHOD, &p.method, 0, KindChoice, kMethodTexts, kMethodValues, 7, nullptr},
      {IDS_REGISTER_ADDRESS, &p.registerAddress, 0, KindHex, nullptr, nullptr, 0, nullptr},
      {IDS_ROOT_KEY, &p.rootKey, 0, KindChoice, kRootKeyTexts, kChoicePositions, 2, nullptr},
      {IDS_KEY_PATH, p.keyPath, DeviceProfile::kKeyPathWidth, KindText, nullptr, nullptr, 0, nullptr},
      {IDS_BATTERY_VALUE_NAME, p.batteryValueName, DeviceProfile::kValueNameWidth, KindText, nullptr,
       nullptr, 0, nullptr},
      {IDS_POWER_VALUE_NAME, p.powerValueName, DeviceProfile::kValueNameWidth, KindText, nullptr,
       nullptr, 0, nullptr},
      {IDS_BATTERY_IO_CODE, &p.batteryIoCode, 0, KindHex, nullptr, nullptr, 0, nullptr},
      {IDS_POWER_IO_CODE, &p.powerIoCode, 0, KindHex, nullptr, nullptr, 0, nullptr},
      {IDS_POWER_ADDEND, &p.powerAddend, 0, KindHex, nullptr, nullptr, 0, nullptr},
      {IDS_MIN_LEVEL, &p.minLevel, kLevelDigits, KindUnsigned, nullptr, nullptr, 0, nullptr},
      {IDS_MAX_LEVEL, &p.maxLevel, kLevelDigits, KindUnsigned, nullptr, nullptr, 0, nullptr},
      {IDS_STEP, &p.step, kLevelDigits, KindUnsigned, nullptr, nullptr, 0, nullptr},
      {IDS_POWER_LEVEL, &p.powerLevel, kLevelDigits, KindUnsigned, nullptr, nullptr, 0, nullptr},
      {IDS_TAP_MODE, &CfgView.tapMode, 0, KindChoice, Choices.tapModes, kChoicePositions, 2, nullptr},
  };
  if (!FillPageRows(this, rows)) return 0;
  ApplyPreset();
  return 1;
}

int SystemPage::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // wParam carries the number of the changed row. Only the mode row has an effect on other rows;
  // other changes go to the base.
  if (message == RowChangedMessage && wParam == kModeRow) {
    ApplyPreset();
    return 0;
  }
  return PropertyPage::HandleMessage(window, message, wParam, lParam);
}

void SystemPage::ApplyPreset() {
  // Without a list there are no rows to flag, and the profile is left alone as well.
  if (!list) return;
  bool presetMode = CfgView.deviceMode == 0;
  // Both modes set the flags, so switching to manual makes rows 2 to 10 editable again.
  for (int row = kFirstPresetRow; row <= kLastPresetRow; ++row)
    list->SetRowFlags(row, presetMode ? kRowReadOnly : 0);
  // The leading :: is needed because this member hides the free function of the same name. In
  // manual mode the call is skipped, so the profile keeps its present values as the starting point
  // for editing.
  if (presetMode) ::ApplyPreset(OemName, &CfgProfile);
  if (list->hwnd) InvalidateRect(list->hwnd, nullptr, FALSE);
}
