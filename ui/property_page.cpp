#include "property_page.h"

#include "view/view_settings.h"

namespace {

const DWORD kGridAndNoScrollBar = 0x10000001;  // LVS_EX_GRIDLINES | LVS_EX_NOHSCROLL
const int kFirstColumnWidth = 50;
// Posted to the page by FillRows: its list draws again.
const UINT kResumeDrawingMessage = WM_USER + 201;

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
  // The view already has its row height: the page answered while the view
  // was created. The rows the concrete page adds now, and the layout that
  // sizes the view (the sheet's, inside its own creation), would each make
  // it lay itself out and repaint: it stops drawing until the message loop
  // takes the posted notice, which comes before any painting.
  SendMessageW(view, WM_SETREDRAW, FALSE, 0);
  PostMessageW(hwnd, kResumeDrawingMessage, 0, 0);
  return 1;
}

void PropertyPage::ResumeDrawing() {
  if (!list || !list->hwnd) return;
  SendMessageW(list->hwnd, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list->hwnd, nullptr, TRUE);
}

int PropertyPage::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM && list) {
    auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item && item->CtlType == ODT_LISTVIEW) return list->DrawItem(item);
  }
  if (message == WM_MEASUREITEM) {
    // Asked while the view is created, before FillRows makes the list.
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    return list ? list->MeasureItem(item) : MeasureListRow(item);
  }
  if (message == kResumeDrawingMessage) {
    ResumeDrawing();
    return 1;
  }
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
