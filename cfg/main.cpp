// Cfg.exe: the configuration program. One instance at a time; a second
// start brings the first to the front.
#include <windows.h>

#include "cfg/about_page.h"
#include "cfg/cfg_state.h"
#include "cfg/choice_texts.h"
#include "cfg/colours_page.h"
#include "cfg/config_sheet.h"
#include "cfg/first_page.h"
#include "cfg/popup_page.h"
#include "cfg/resource.h"
#include "cfg/system_page.h"
#include "cfg/view_page.h"
#include "platform/ce.h"
#include "platform/shell.h"
#include "ui/dialog_class.h"
#include "ui/property_page_dialog.h"
#include "ui/single_copy.h"

namespace {

const wchar_t kSheetClass[] = L"Lumora";
// Held while this copy runs; taken before the sheet exists.
const wchar_t kRunningLock[] = L"Lumora.Cfg.Running";

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  CfgLanguage.module = instance;
  CfgProfile.Load();
  CfgView.Load();
  CfgLanguage.Load(static_cast<int>(CfgView.language != 0));
  SingleCopy copy(kRunningLock, kSheetClass);
  if (!copy.First()) return 0;
  RegisterDialogClass(instance, kSheetClass, ce::DefDlgProcW, IDI_PROGRAM);
  SHInitExtraControls();

  ConfigSheet sheet(&CfgLanguage);
  SystemPage system(&CfgLanguage);
  ViewPage view(&CfgLanguage);
  PopupPage popup(&CfgLanguage);
  ColoursPage colours(&CfgLanguage);
  AboutPage about(&CfgLanguage);
  LoadChoiceTexts(CfgLanguage);
  sheet.currentPage = FirstPage(CfgView.lastPage);
  sheet.AddPage(&system, IDD_PROPERTY_PAGE, IDS_TAB_SYSTEM, -1);
  sheet.AddPage(&view, IDD_PROPERTY_PAGE, IDS_TAB_VIEW, -1);
  sheet.AddPage(&popup, IDD_PROPERTY_PAGE, IDS_TAB_POPUP, -1);
  sheet.AddPage(&colours, IDD_PROPERTY_PAGE, IDS_TAB_COLOURS, -1);
  sheet.AddPage(&about, IDD_ABOUT_PAGE, IDS_TAB_ABOUT, -1);
  sheet.RunModal(IDD_CONFIG_SHEET, nullptr);
  // The pages go before the sheet, in the reverse of their building.
  return 0;
}
