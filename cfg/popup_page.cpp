/*
 * Binds the popup's settings in CfgView to the rows of one list: three yes/no choices, a number
 * and two colours. The rows hold pointers into that shared object, so it must outlive the page's
 * list.
 */
#include "cfg/popup_page.h"

#include "cfg/cfg_state.h"
#include "cfg/choice_texts.h"
#include "cfg/resource.h"
#include "cfg/row_plan.h"

namespace {

// The editor's character limit, so the longest auto-close time that can be typed is 9999.
const int kSecondsDigits = 4;

}  // namespace

int PopupPage::FillRows() {
  ViewSettings& v = CfgView;
  const RowPlan rows[] = {
      {IDS_SHOW_OK, &v.showOkButton, 0, KindChoice, Choices.yesNo, kChoicePositions, 2, nullptr},
      {IDS_SHOW_MENU, &v.showMenuBar, 0, KindChoice, Choices.yesNo, kChoicePositions, 2, nullptr},
      {IDS_CAPTURE_KEYS, &v.captureKeys, 0, KindChoice, Choices.yesNo, kChoicePositions, 2, nullptr},
      {IDS_AUTO_CLOSE, &v.autoCloseSeconds, kSecondsDigits, KindUnsigned, nullptr, nullptr, 0, nullptr},
      {IDS_POPUP_BACKGROUND, &v.colors[PopupBackground], 0, KindColor, nullptr, nullptr, 0, nullptr},
      {IDS_TEXT, &v.colors[PopupText], 0, KindColor, nullptr, nullptr, 0, nullptr},
  };
  return FillPageRows(this, rows);
}
