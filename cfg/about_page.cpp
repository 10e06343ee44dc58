#include "cfg/about_page.h"

#include "cfg/resource.h"
#include "common/product_title.h"
#include "view/view_settings.h"

namespace {

// Fixed texts of the program, the same in every language.
const wchar_t kMaker[] = L"(c) 2024-2025 Lumora project";

const COLORREF kAppealColor = 0xEBDEDE;
const int kAppealLeft = 15;
const int kAccountLeft = 60;
const int kAppealTop = 90;
const int kLineStep = 15;
const int kAppealLines = 5;
const int kAccountLines = 4;

}  // namespace

AboutPage::AboutPage(LanguageResources* language) : DialogBase(language) {}

int AboutPage::OnInitDialog(HWND window, WPARAM, LPARAM) {
  hwnd = window;
  SetDlgItemTextW(hwnd, IDC_ABOUT_VERSION, kProductTitle);
  SetDlgItemTextW(hwnd, IDC_ABOUT_MAKER, kMaker);
  SetDlgItemTextW(hwnd, IDC_ABOUT_THANKS, language->Text(IDS_SKIN_THANKS));
  SetDlgItemTextW(hwnd, IDC_ABOUT_EMPTY, L"");
  return 1;
}

void AboutPage::OnPaint(HDC hdc) {
  const int scale = LargeScreen ? 2 : 1;
  RECT r;
  GetClientRect(hwnd, &r);
  SetTextColor(hdc, kAppealColor);
  r.left = kAppealLeft * scale;
  r.top = kAppealTop * scale;
  const int step = kLineStep * scale;
  // The appeal's first four lines, each moving down after it; the fifth
  // stays at its top, and the accounts move down before each.
  for (int i = 0; i < kAppealLines - 1; ++i) {
    DrawTextW(hdc, language->Text(IDS_APPEAL_FIRST + 2 * i), -1, &r, DT_SINGLELINE);
    r.top += step;
  }
  DrawTextW(hdc, language->Text(IDS_APPEAL_FIRST + 2 * (kAppealLines - 1)), -1, &r, DT_SINGLELINE);
  r.left = kAccountLeft * scale;
  for (int i = 0; i < kAccountLines; ++i) {
    r.top += step;
    DrawTextW(hdc, language->Text(IDS_ACCOUNT_FIRST + 2 * i), -1, &r, DT_SINGLELINE);
  }
}
