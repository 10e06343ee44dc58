// Runs a property sheet as the configuration program does; see sheet_host.h.
#include "tests/ui/sheet_host.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <stdio.h>
#include <wchar.h>

#include <string>

#include "common/language_resources.h"
#include "platform/ce.h"
#include "platform/shell.h"
#include "ui/dialog_class.h"
#include "ui/property_sheet.h"

namespace {

using namespace sheet_host;

// Turns the command line into one run of a modal property sheet whose state another process can
// ask for. The entry point reads the arguments, loads the texts, registers the window classes,
// adds the pages and runs the sheet. While it runs, HostSheet counts commands and input-panel
// notices on their way to the base class, and answers kReport by writing a snapshot of its windows
// to a file. The sheet and its pages share these texts, which are loaded before any of them is
// built.
LanguageResources g_language;

// A page as plain as a page gets: its template and nothing else.
class PlainPage : public DialogBase {
 public:
  explicit PlainPage(LanguageResources* language) : DialogBase(language) {}
  // Keeps the window handle that EntryOf and Report later read through the page entries.
  int OnInitDialog(HWND window, WPARAM, LPARAM) override {
    hwnd = window;
    return 1;
  }
};

// Keeps everything up to and including the last backslash. If the path fills the buffer it counts
// as empty; the search then finds nothing, its result plus one wraps to 0, and the folder is empty
// too.
std::wstring Folder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, n < MAX_PATH ? n : 0);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// The sheet as a program derives it: a menu bar, and what it was told.
class HostSheet : public PropertySheet {
 public:
  explicit HostSheet(LanguageResources* language) : PropertySheet(language) {}

  // The base class sets up first and its result is dropped; the menu bar's handle is kept for
  // Report.
  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override {
    PropertySheet::OnInitDialog(window, wParam, lParam);
    menuBar_ = CreateMenuBar(kMenuBar);
    return 1;
  }

  // Records the command before acting on it. Apply stops here, so the sheet stays open, while
  // others such as cancel go on to the base class.
  int OnCommand(HWND window, WPARAM wParam, LPARAM lParam) override {
    lastCommand_ = LOWORD(wParam);
    ++commands_;
    if (LOWORD(wParam) == kApply) return 1;
    return PropertySheet::OnCommand(window, wParam, lParam);
  }

  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kReport) {
      Report();
      // A dialog procedure's return value only says that the message was handled; the sender's
      // answer travels in DWLP_MSGRESULT. Without this line the sender would not get its 1.
      SetWindowLongPtrW(window, DWLP_MSGRESULT, 1);
      return 1;
    }
    // The notice is only counted here and still goes on to the base class.
    if (message == WM_WININICHANGE && wParam == SPI_SETSIPINFO) ++notices_;
    return PropertySheet::HandleMessage(window, message, wParam, lParam);
  }

 private:
  // Accepts the page itself or any window inside it, so a focused edit box gives the index of its
  // page. A null window, or a page without a window, matches nothing.
  int EntryOf(HWND window) const {
    for (uint32_t i = 0; i < pages.count; ++i) {
      HWND page = pages.entries[i].page->hwnd;
      if (page && window && (page == window || IsChild(page, window))) return static_cast<int>(i);
    }
    return -1;
  }

  // The font the tab control draws its captions with: its own, or the DC's
  // stock system font when it was given none.
  HGDIOBJ TabFont() const {
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(tabControl, WM_GETFONT, 0, 0));
    return font ? font : ::GetStockObject(SYSTEM_FONT);
  }

  SIZE TextExtent(HGDIOBJ font, const wchar_t* text) const {
    SIZE size = {0, 0};
    HDC dc = GetDC(tabControl);
    if (!dc) return size;
    // The earlier font is put back before the DC is released, so the measured font does not stay
    // selected in it.
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(tabControl, dc);
    return size;
  }

  void Report() const {
    // The report grows under a .part name and gets its real name only once it is closed, so a
    // reader waiting for that name never meets half a report.
    std::wstring path = Folder() + kReportFile, partial = path + L".part";
    FILE* f = _wfopen(partial.c_str(), L"w, ccs=UTF-8");
    if (!f) return;
    // A count of -1 also skips the loop over the tabs.
    LRESULT tabs = tabControl ? SendMessageW(tabControl, TCM_GETITEMCOUNT, 0, 0) : -1;
    fwprintf(f, L"tabs %d\n", static_cast<int>(tabs));
    for (LRESULT i = 0; i < tabs && i < 16; ++i) {
      wchar_t text[64] = L"";
      TCITEMW item = {};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = 64;
      SendMessageW(tabControl, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      fwprintf(f, L"tab %d %ls\n", static_cast<int>(i), text);
      RECT r = {};
      SendMessageW(tabControl, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
      // The item's rectangle is in the tab control's client coordinates; its middle is converted
      // because the tests tap at screen positions.
      POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      ClientToScreen(tabControl, &middle);
      fwprintf(f, L"tabat %d %ld %ld\n", static_cast<int>(i), middle.x, middle.y);
      SIZE drawn = TextExtent(TabFont(), text), stock = TextExtent(::GetStockObject(SYSTEM_FONT), text);
      fwprintf(f, L"tabtext %d %ld %ld %ld %ld\n", static_cast<int>(i), drawn.cx, drawn.cy, stock.cx,
               stock.cy);
    }
    fwprintf(f, L"current %d\nshown %d\nfocus %d\n", currentPage, EntryOf(shownPage), EntryOf(GetFocus()));
    for (uint32_t i = 0; i < pages.count; ++i) {
      HWND page = pages.entries[i].page->hwnd;
      RECT r = {};
      if (page) GetWindowRect(page, &r);
      // IsWindowVisible also looks at the parents, so a page counts as visible only while the
      // sheet is too. A page without a window keeps the zero rectangle.
      fwprintf(f, L"page %u %d %ld %ld %ld %ld\n", i, page && IsWindowVisible(page) ? 1 : 0, r.left, r.top,
               r.right, r.bottom);
      wchar_t label[64] = L"";
      if (page) GetDlgItemTextW(page, kLabel, label, 64);
      fwprintf(f, L"label %u %ls\n", i, label);
    }
    if (tabControl) {
      RECT r;
      GetWindowRect(tabControl, &r);
      fwprintf(f, L"tabrect %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
      GetClientRect(tabControl, &r);
      // TCM_ADJUSTRECT with FALSE shrinks the client rectangle to the area left for pages. Only
      // then are its two corners mapped to the screen.
      SendMessageW(tabControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
      MapWindowPoints(tabControl, nullptr, reinterpret_cast<POINT*>(&r), 2);
      fwprintf(f, L"display %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    }
    fwprintf(f, L"notices %d\ncommand %d\ncommands %d\n", notices_, lastCommand_, commands_);
    LRESULT buttons = menuBar_ ? SendMessageW(menuBar_, TB_BUTTONCOUNT, 0, 0) : 0;
    for (LRESULT i = 0; i < buttons && i < 8; ++i) {
      TBBUTTON button = {};
      SendMessageW(menuBar_, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
      wchar_t text[64] = L"";
      // The text is asked for by command, not by index, so TB_GETBUTTON has to come first. Without
      // a buffer the message answers the length without terminator, or -1; under 64 the text and
      // its zero fit.
      LRESULT length = SendMessageW(menuBar_, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand), 0);
      if (length >= 0 && length < 64)
        SendMessageW(menuBar_, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand),
                     reinterpret_cast<LPARAM>(text));
      fwprintf(f, L"button %d %ls\n", button.idCommand, text);
    }
    fclose(f);
    MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
  }

  HWND menuBar_ = nullptr;
  int notices_ = 0, lastCommand_ = 0, commands_ = 0;
};

// A tab control of the program's own class name, in front of the common
// one: it refuses tabs from the Nth on, or refuses to be created.
WNDPROC g_realTabProc = nullptr;
// A negative number refuses no tab, and 0 refuses every one.
long g_refuseFrom = -1;
bool g_noTabControl = false;

// With a limit of 2, the first two inserts find 0 and 1 tabs and pass; the third finds 2 and gets
// -1, as a failed insert does. Answering FALSE to WM_NCCREATE makes the window's creation fail.
LRESULT CALLBACK RefusingTabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE && g_noTabControl) return FALSE;
  if (message == TCM_INSERTITEMW && g_refuseFrom >= 0 &&
      CallWindowProcW(g_realTabProc, window, TCM_GETITEMCOUNT, 0, 0) >= g_refuseFrom)
    return -1;
  return CallWindowProcW(g_realTabProc, window, message, wParam, lParam);
}

void PutRefusingTabControl(HINSTANCE instance) {
  WNDCLASSW wc = {};
  if (!GetClassInfoW(nullptr, WC_TABCONTROLW, &wc) &&
      !GetClassInfoW(GetModuleHandleW(L"comctl32.dll"), WC_TABCONTROLW, &wc))
    return;
  // The real procedure must be saved before it is replaced, since RefusingTabProc passes on to it
  // whatever it does not refuse.
  g_realTabProc = wc.lpfnWndProc;
  wc.lpfnWndProc = RefusingTabProc;
  wc.hInstance = instance;
  // Without the global flag the class belongs to this program's module, where it is found ahead of
  // the common control's global class of the same name.
  wc.style &= ~CS_GLOBALCLASS;
  RegisterClassW(&wc);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  bool lng = false, missingCaption = false, missingTemplate = false;
  int startPage = 0;
  for (int i = 1; argv && i < argc; ++i) {
    // Null for the last argument, so "page" or "refuse-tab" without a number falls through to exit
    // code 2, as an unknown word does.
    const wchar_t* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!wcscmp(argv[i], L"lng")) lng = true;
    else if (!wcscmp(argv[i], L"missing-caption")) missingCaption = true;
    else if (!wcscmp(argv[i], L"missing-template")) missingTemplate = true;
    else if (!wcscmp(argv[i], L"no-tab-control")) g_noTabControl = true;
    else if (!wcscmp(argv[i], L"page") && next) startPage = static_cast<int>(wcstol(argv[++i], nullptr, 10));
    else if (!wcscmp(argv[i], L"refuse-tab") && next) g_refuseFrom = wcstol(argv[++i], nullptr, 10);
    else return 2;
  }
  if (argv) LocalFree(argv);
  g_language.module = instance;
  g_language.Load(lng ? 1 : 0);
  SHInitExtraControls();
  RegisterDialogClass(instance, kSheetClass, ce::DefDlgProcW, 0);  // painted as Cfg's
  // Has to happen before RunModal, because a class only affects windows created after it is
  // registered.
  if (g_refuseFrom >= 0 || g_noTabControl) PutRefusingTabControl(instance);

  HostSheet sheet(&g_language);
  // The sheet is given pointers to these pages, so they must live until RunModal returns.
  PlainPage pages[kPages] = {PlainPage(&g_language), PlainPage(&g_language), PlainPage(&g_language),
                             PlainPage(&g_language)};
  sheet.title = L"Sheet host";
  // Passed on unchecked, so that numbers such as 7 or -1 reach the sheet itself.
  sheet.currentPage = startPage;
  for (int i = 0; i < kPages; ++i) {
    // Captions normally run 301 to 304 and templates 200 to 203; an argument swaps in a missing
    // number for page 1's caption or page 2's template.
    UINT caption = missingCaption && i == 1 ? kMissingCaption : kFirstCaption + i;
    UINT page = missingTemplate && i == 2 ? kMissingTemplate : kPageTemplate + i;
    sheet.AddPage(&pages[i], page, caption, -1);
  }
  return static_cast<int>(sheet.RunModal(kSheetTemplate, nullptr));
}
