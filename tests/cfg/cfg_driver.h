// Drives the real Cfg.exe on the handheld's screen as a person does: taps
// on its tabs, rows and menu bar, keys and typing; and reads what its
// windows show from outside the program. Needs the screen up
// (today_screen::Start).
//
//   cfg_driver::Cfg cfg;
//   ASSERT_TRUE(cfg.Start());            // waits for the sheet, rows filled
//   cfg.TapTab(1);                       // the View page
//   cfg.TapRow(2);                       // opens the row's in-place editor
//   handheld_screen::Type(L"128");
//   cfg.TapApply();                      // "Применить"
//   cfg.TapCancel();                     // "Отмена"
//   EXPECT_EQ(cfg.WaitForExit(), 0);     // Cfg always ends with 0
#pragma once
#include <windows.h>

#include <string>

namespace cfg_driver {

const wchar_t kSheetClass[] = L"Lumora";
const int kPages = 5;
const int kInPlaceEditorId = 1234;

// Installed Cfg.exe and its language library.
std::wstring Program();
std::wstring LanguageLibrary();

class Cfg {
 public:
  Cfg() = default;
  ~Cfg();  // ends a program still running
  Cfg(const Cfg&) = delete;
  Cfg& operator=(const Cfg&) = delete;

  // Starts Cfg.exe and waits until its sheet shows a page (a list page
  // with its rows, or the About page); false when it did not.
  bool Start(DWORD timeoutMs = 15000);
  // The same for a Cfg.exe that another program started (the popup's
  // "Настройка", the Today item's menu): waits for its sheet to show.
  bool Attach(DWORD timeoutMs = 15000);
  // Waits for the process to end; its exit code, or -1 after the wait.
  long WaitForExit(DWORD timeoutMs = 10000);
  bool Running() const;
  HANDLE process() const { return process_; }
  HWND sheet() const { return sheet_; }

  // The tab control, the selected tab, its count and texts.
  HWND Tabs() const;
  int SelectedTab() const;
  int TabCount() const;
  std::wstring TabText(int index) const;
  // Tab index on the screen; empty while it is scrolled out of the row.
  RECT TabOnScreen(int index) const;
  // Taps tab index, scrolling the tab row with its arrows when the tab
  // lies outside it; true once that tab is selected.
  bool TapTab(int index);

  // The page window shown (a child of the sheet), and its list view or 0.
  HWND ShownPage() const;
  HWND List() const;
  int RowCount() const;
  // The row's rectangle on the screen, scrolled into view first.
  RECT RowOnScreen(int row) const;
  // The row's caption as the list holds it.
  std::wstring RowCaption(int row) const;
  // Taps the row's caption line; an editable in-place row opens its editor
  // (an open one stores its value first).
  void TapRow(int row);
  // The open in-place editor of the shown list (edit box or drop-down), or 0.
  HWND Editor() const;
  // Waits until an in-place editor is open (answers it) or the time is up.
  HWND WaitForEditor(DWORD timeoutMs = 3000) const;
  // Picks choice `index` of an open drop-down editor by keys and stores it
  // by a tap on another row (storeRow).
  void ChooseInEditor(int index, int storeRow);

  // The modal editor open over the sheet (the colour or font editor of a
  // row): a visible dialog of the program, once it shows; 0 after the wait.
  HWND WaitForDialog(DWORD timeoutMs = 3000) const;
  // Taps the middle of control id of such a dialog.
  static void TapControl(HWND dialog, int id);

  // The menu bar's window once the shell shows it (0 after a wait), and its
  // buttons: count and texts (from outside the program).
  HWND MenuBar() const;
  int MenuButtonCount() const;
  std::wstring MenuButtonText(int index) const;
  // Tap "Применить" or "Отмена" once the menu bar shows (the sheet is in
  // front); a bar that never shows fails the test.
  void TapApply();
  void TapCancel();
  // The round "ok" of the taskbar, once the taskbar shows it.
  bool TapOk();

  // The text of entry index of a drop-down editor.
  static std::wstring ChoiceText(HWND box, int index);
  // A window text of the program, read from outside.
  static std::wstring Text(HWND window);

 private:
  void TapMenu(int button);

  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  HWND sheet_ = nullptr;
};

// Starts Cfg.exe while one runs and answers the second's exit code.
long RunSecond(DWORD timeoutMs = 10000);

}  // namespace cfg_driver
