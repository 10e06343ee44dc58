#include "property_sheet.h"

#include <commctrl.h>
#include <stdlib.h>

#include "platform/ce.h"
#include "platform/shell.h"
#include "ui/menu_bar_source.h"

namespace {

const DWORD kTabStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_BOTTOM;

}  // namespace

PropertySheet::PropertySheet(LanguageResources* language)
    : DialogBase(language), title(nullptr), currentPage(0), pages{0, nullptr}, tabControl(nullptr),
      shownPage(nullptr) {}

PropertySheet::~PropertySheet() { FreePages(&pages); }

bool PropertySheet::AddPage(DialogBase* page, UINT templateId, UINT captionId, int) {
  PageEntry entry = {page, captionId, templateId};
  return AppendPage(&pages, entry, realloc);
}

int PropertySheet::OnInitDialog(HWND window, WPARAM, LPARAM) {
  hwnd = window;
  CreateTabs();
  SHINITDLGINFO info = {SHIDIM_FLAGS, hwnd, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
  SHInitDialog(&info);
  SetWindowTextW(hwnd, title);
  return 1;
}

int PropertySheet::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_WININICHANGE && wParam == SPI_SETSIPINFO) LayoutPages();
  return DialogBase::HandleMessage(window, message, wParam, lParam);
}

int PropertySheet::OnDestroy() {
  if (tabControl && IsWindow(tabControl)) DestroyWindow(tabControl);
  for (uint32_t i = 0; i < pages.count; ++i) {
    DialogBase* page = pages.entries[i].page;
    if (page && page->hwnd && IsWindow(page->hwnd)) DestroyWindow(page->hwnd);
  }
  return 1;
}

int PropertySheet::OnNotify(NMHDR* header) {
  if (!header || header->code != static_cast<UINT>(TCN_SELCHANGE)) return 0;
  ShowSelectedPage();
  return 1;
}

int PropertySheet::OnSize(HWND, WPARAM, LPARAM) {
  LayoutPages();
  return 1;
}

int PropertySheet::CreateTabs() {
  HINSTANCE module = language ? language->module : nullptr;
  tabControl = CreateWindowExW(0, WC_TABCONTROLW, L"", kTabStyle, 0, 0, 100, 100, hwnd, nullptr, module,
                               nullptr);
  if (!tabControl) return 0;
  // The common control draws with the desktop's stock system font, which
  // keeps a 96-dpi screen's width; the pages draw with the device's.
  SendMessageW(tabControl, WM_SETFONT, reinterpret_cast<WPARAM>(ce::GetStockObject(SYSTEM_FONT)), FALSE);
  int allTabs = 1;
  for (uint32_t i = 0; i < pages.count && allTabs; ++i) {
    const PageEntry& entry = pages.entries[i];
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.iImage = -1;
    // A caption the texts lack gives an empty tab, which still opens its page.
    item.pszText = const_cast<LPWSTR>(language ? language->Text(entry.captionId) : L"");
    WPARAM end = static_cast<WPARAM>(SendMessageW(tabControl, TCM_GETITEMCOUNT, 0, 0));
    // A refused tab ends the row: that page and the later ones get neither
    // tab nor window.
    if (SendMessageW(tabControl, TCM_INSERTITEMW, end, reinterpret_cast<LPARAM>(&item)) == -1) {
      allTabs = 0;
      break;
    }
    // Page templates are not visible: every page starts hidden.
    if (entry.page) entry.page->CreateModeless(entry.templateId, hwnd);
  }
  // The earlier pages work all the same, so the sheet opens on one of them
  // rather than on no page at all.
  SendMessageW(tabControl, TCM_SETCURSEL, static_cast<WPARAM>(currentPage), 0);
  ShowSelectedPage();
  return allTabs;
}

void PropertySheet::ShowSelectedPage() {
  if (shownPage && hwnd) ShowWindow(shownPage, SW_HIDE);
  shownPage = nullptr;
  if (!tabControl) return;
  currentPage = static_cast<int>(SendMessageW(tabControl, TCM_GETCURSEL, 0, 0));
  // No tab selected (-1), or one past the pages: nothing is shown.
  const PageEntry* entry = PageAt(pages, currentPage);
  shownPage = entry && entry->page ? entry->page->hwnd : nullptr;
  if (!shownPage) return;
  ShowWindow(shownPage, SW_SHOW);
  SetFocus(shownPage);
}

void PropertySheet::LayoutPages() {
  if (!tabControl || !hwnd) return;
  SIPINFO sip = {};
  sip.cbSize = kDeviceSipInfoSize;
  if (!SHSipInfo(SPI_GETSIPINFO, 0, &sip, 0)) sip.fdwFlags = 0;
  RECT area = {0, 0, sip.rcVisibleDesktop.right - sip.rcVisibleDesktop.left,
               sip.rcVisibleDesktop.bottom - sip.rcVisibleDesktop.top};
  if (!(sip.fdwFlags & SIPF_ON)) GetClientRect(hwnd, &area);
  MoveWindow(tabControl, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  SendMessageW(tabControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  for (uint32_t i = 0; i < pages.count; ++i) {
    DialogBase* page = pages.entries[i].page;
    if (!page || !page->hwnd) continue;
    SetWindowPos(page->hwnd, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_FRAMECHANGED);
  }
}

HWND PropertySheet::CreateMenuBar(UINT menuBarId) {
  SHMENUBARINFO bar = {};
  bar.cbSize = kDeviceMenuBarInfoSize;
  bar.hwndParent = hwnd;
  bar.dwFlags = 0;
  bar.nToolBarId = menuBarId;
  bar.hInstRes = language ? MenuBarResources(*language, menuBarId) : nullptr;
  return SHCreateMenuBar(&bar) ? bar.hwndMB : nullptr;
}
