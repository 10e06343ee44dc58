#include "property_page.h"

#include "view/view_settings.h"

namespace {

const DWORD kGridAndNoScrollBar = 0x10000001;  // LVS_EX_GRIDLINES | LVS_EX_NOHSCROLL
const int kFirstColumnWidth = 50;

}  // namespace

PropertyPage::PropertyPage(LanguageResources* language) : DialogBase(language), list(nullptr) {}

PropertyPage::~PropertyPage() { delete list; }

int PropertyPage::OnInitDialog(HWND window, WPARAM, LPARAM) {
  hwnd = window;
  FillRows();
  return 1;
}

int PropertyPage::FillRows() {
  if (!list || !list->Attach(hwnd, IDC_PROPERTY_LIST)) return 0;
  HWND view = list->hwnd;
  SendMessageW(view, LVM_SETEXTENDEDLISTVIEWSTYLE, kGridAndNoScrollBar, kGridAndNoScrollBar);
  SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
  LVCOLUMNW column = {};
  column.mask = LVCF_FMT | LVCF_WIDTH;
  column.fmt = LVCFMT_LEFT;
  column.cx = kFirstColumnWidth;
  SendMessageW(view, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  // The view asked for its row height while it was created, before the
  // page was bound to its window, and got no answer. A view resized asks
  // again: fitting it now makes this page's answer its row height, whether
  // or not anyone lays the page out later.
  RECT client;
  GetClientRect(hwnd, &client);
  FitList(client.right, client.bottom);
  return 1;
}

int PropertyPage::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM && list) {
    auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item && item->CtlType == ODT_LISTVIEW) return list->DrawItem(item);
  }
  if (message == WM_MEASUREITEM && list)
    return list->MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
  return DialogBase::HandleMessage(window, message, wParam, lParam);
}

int PropertyPage::OnSize(HWND, WPARAM, LPARAM lParam) {
  FitList(LOWORD(lParam), HIWORD(lParam));
  return 1;
}

void PropertyPage::FitList(int width, int height) {
  if (!list || !list->hwnd) return;
  MoveWindow(list->hwnd, 0, 0, width, height - 2, TRUE);
  SendMessageW(list->hwnd, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(width - (LargeScreen ? 32 : 16), 0));
  list->KeepOpenRowInView();
}
