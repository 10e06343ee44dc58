// The configuration program's main window: a full-screen dialog showing one
// page at a time above a row of tabs along the bottom, in the style of the
// Windows Mobile shell. Pages are modeless child dialogs of any DialogBase;
// tabs and pages keep to the part of the screen the input panel leaves.
#pragma once
#include <windows.h>
// The common controls bring the platform's property-sheet call, whose name
// is a macro; included here once, so the macro can go and leave this
// class its name in every file that includes this one.
#include <commctrl.h>
#undef PropertySheet

#include "ui/dialog_base.h"
#include "ui/sheet_pages.h"

class PropertySheet : public DialogBase {
 public:
  explicit PropertySheet(LanguageResources* language);
  // Frees the entries only: no window, no page object.
  ~PropertySheet();
  PropertySheet(const PropertySheet&) = delete;
  PropertySheet& operator=(const PropertySheet&) = delete;

  // Appends a page before the sheet runs; the order of calls is the tab
  // order. reserved: the word callers pass (-1), not looked at. False when
  // the entry array cannot grow: the page is then not counted, and the
  // sheet goes on with the pages it has.
  bool AddPage(DialogBase* page, UINT templateId, UINT captionId, int reserved = -1);

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnDestroy() override;
  int OnNotify(NMHDR* header) override;
  int OnSize(HWND window, WPARAM wParam, LPARAM lParam) override;

  // The tab control and a hidden window per page; then the selected page.
  int CreateTabs();
  // Hides the page shown, shows the selected tab's page with the focus.
  void ShowSelectedPage();
  // Tabs and pages over the visible desktop while the input panel is up,
  // over the client area while it is down.
  void LayoutPages();

  const wchar_t* title;
  int currentPage;
  PageEntries pages;
  HWND tabControl;
  HWND shownPage;

 protected:
  // For a derived sheet's OnInitDialog: the shell's menu bar from the
  // menu-bar resource of the language texts' module, or the module's own
  // when that one lacks the bar or its texts; the bar, or null.
  HWND CreateMenuBar(UINT menuBarId);
};
