#include "cfg/config_sheet.h"

#include "cfg/cfg_state.h"
#include "cfg/resource.h"
#include "common/today_item.h"
#include "view/settings_event.h"

namespace {

const wchar_t kTitle[] = L"Lumora";
const wchar_t kTodayItem[] = L"Lumora";
// The plug-in is installed there; the path is not looked up.
const wchar_t kTodayLibrary[] = L"\\Program Files\\Orvane\\Lumora\\Lumora.dll";
const DWORD kTodayOptions = 1;
const DWORD kTodaySelectability = 2;

}  // namespace

ConfigSheet::ConfigSheet(LanguageResources* language) : PropertySheet(language) {
  title = kTitle;
  TodayEnabled = IsTodayItemEnabled(kTodayItem);
}

int ConfigSheet::OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) {
  PropertySheet::OnInitDialog(window, wParam, lParam);
  CreateMenuBar(IDR_CFG_MENU_BAR);
  return 1;
}

int ConfigSheet::OnCommand(HWND, WPARAM wParam, LPARAM) {
  // An open in-place editor stores its value when it loses the focus, so
  // nothing typed is left out of what follows.
  if (GetFocus() != hwnd) SetFocus(hwnd);
  switch (LOWORD(wParam)) {
    case IDM_APPLY:
      Apply();
      return 1;
    case IDOK:
      return OnOK();
    case IDCANCEL:
      return OnCancel();
  }
  return 0;
}

int ConfigSheet::OnOK() {
  Apply();
  EndDialog(hwnd, IDOK);
  return 1;
}

void ConfigSheet::Apply() {
  for (uint32_t i = 0; i < pages.count; ++i)
    if (pages.entries[i].page) pages.entries[i].page->OnApply();
  CfgView.lastPage = static_cast<DWORD>(currentPage);
  CfgProfile.Save();
  CfgView.Save();
  // Tells the Today screen to reload only when the enabled state changed.
  RegisterTodayItem(kTodayItem, kTodayLibrary, kTodayOptions, kTodaySelectability,
                    static_cast<DWORD>(TodayEnabled));
  SignalSettingsChange();
}
