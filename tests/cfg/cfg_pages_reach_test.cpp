// Every page of Cfg on both screens, with the input panel down and up: a
// person must see and reach the tabs, the two menu-bar buttons, every row
// the list scrolls to and the value editors' buttons, between the taskbar
// and the panel or menu bar. Each page is saved as a screenshot.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "platform/shell_meeting.h"
#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "ui/editor_dialogs.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const wchar_t* const kPageNames[cfg_driver::kPages] = {L"system", L"view", L"popup", L"colours",
                                                       L"about"};
// The rows that open a modal editor: the font (View) and a colour (Colours).
const struct {
  int page, row;
  const wchar_t* name;
} kEditors[] = {{1, 4, L"font"}, {3, 0, L"colour"}};

RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

bool Visible(HWND window) { return window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE); }

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
         "," + std::to_string(r.bottom) + ")";
}

// r lies whole inside `within`.
::testing::AssertionResult Inside(const RECT& r, const RECT& within) {
  if (r.left >= within.left && r.top >= within.top && r.right <= within.right && r.bottom <= within.bottom)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Describe(r) << " not inside " << Describe(within);
}

class CfgPagesReachTest : public CfgTest {
 protected:
  virtual bool sip() const { return false; }
  void SetUp() override {
    CfgTest::SetUp();
    if (sip()) {
      ASSERT_TRUE(handheld::Device(L"sip=on"));
    }
  }
  void TearDown() override {
    CfgTest::TearDown();
    handheld::Device(L"sip=off");
  }
  void CheckEveryPage();

  // The part of the screen a person sees of a program: below the taskbar,
  // above the input panel when it is up, above the menu bar otherwise.
  RECT Free(Cfg& cfg) {
    // What a person sees first: the shell shows the panel and the sheet's
    // menu bar a while after the sheet (long on a busy machine).
    HWND panel = handheld_screen::Find(shell_meeting::kSipClass);
    for (DWORD start = GetTickCount(); (!cfg.MenuBar() || (sip() && !Visible(panel))) &&
                                       GetTickCount() - start < 20000;
         panel = handheld_screen::Find(shell_meeting::kSipClass))
      Sleep(20);
    RECT free = {0, ScreenRect(handheld_screen::Find(shell_meeting::kTaskBarClass)).bottom,
                 screen().width, ScreenRect(cfg.MenuBar()).top};
    if (sip()) {
      // The shell shows the panel again over the window that came in front
      // (as Cfg's sheet does a moment after its page shows).
      panel = handheld_screen::WaitFor(shell_meeting::kSipClass, 3000);
      EXPECT_TRUE(Visible(panel)) << "the input panel is not up";
      free.bottom = ScreenRect(panel).top;
    }
    return free;
  }
  // The menu bar on the screen, clear of the panel, with both buttons.
  void ExpectMenuBarReachable(Cfg& cfg) {
    HWND bar = cfg.MenuBar();
    ASSERT_TRUE(bar) << "no menu bar";
    RECT screenRect = {0, 0, screen().width, screen().height};
    RECT b = ScreenRect(bar);
    EXPECT_TRUE(Inside(b, screenRect));
    HWND panel = handheld_screen::Find(shell_meeting::kSipClass);
    if (Visible(panel)) {
      EXPECT_LE(ScreenRect(panel).bottom, b.top) << "the panel covers the menu bar";
    }
    ASSERT_EQ(cfg.MenuButtonCount(), 2);
    EXPECT_EQ(cfg.MenuButtonText(0), L"Применить");
    EXPECT_EQ(cfg.MenuButtonText(1), L"Отмена");
  }

  // The shown page: its list and every row it scrolls to inside the free
  // part of the screen, or (the About page) its controls.
  void ExpectPageReachable(Cfg& cfg, const RECT& free) {
    HWND page = cfg.ShownPage();
    ASSERT_TRUE(page);
    // The tabs lie along the bottom of their control, below the page.
    RECT shown = ScreenRect(page), tabs = ScreenRect(cfg.Tabs());
    tabs.top = shown.bottom;
    EXPECT_GE(tabs.bottom - tabs.top, 12 * scale()) << "no room for the tab row";
    EXPECT_TRUE(Inside(tabs, free)) << "the tab row";
    HWND list = cfg.List();
    if (!list) {
      // Texts may run on past the page's right edge (the screenshot shows
      // what is cut); each begins, whole in height, in sight.
      for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!Visible(c)) continue;
        SCOPED_TRACE(GetDlgCtrlID(c));
        RECT r = ScreenRect(c);
        RECT start = {r.left, r.top, r.left + 1, r.bottom};
        EXPECT_TRUE(Inside(start, shown)) << "a control of the page";
        EXPECT_TRUE(Inside(start, free)) << "a control of the page";
      }
      return;
    }
    RECT l = ScreenRect(list);
    EXPECT_TRUE(Inside(l, free)) << "the list";
    EXPECT_TRUE(Inside(l, shown)) << "the list runs out of its page";
    RECT client = {};
    GetClientRect(list, &client);
    POINT origin = {0, 0};
    ClientToScreen(list, &origin);
    RECT rows = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    int count = cfg.RowCount();
    ASSERT_GT(count, 0);
    RECT first = cfg.RowOnScreen(0);
    // More rows than the list shows: a person needs its scroll bar.
    if (static_cast<int>(first.bottom - first.top) * count > client.bottom) {
      EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) << "rows beyond the list and no scroll bar";
    }
    for (int row = 0; row < count; ++row) {
      SCOPED_TRACE(row);
      RECT r = cfg.RowOnScreen(row);
      // The caption line, where a tap lands: whole rows may be wider than
      // the list and scroll sideways.
      RECT caption = {r.left > rows.left ? r.left : rows.left, r.top,
                      r.right < rows.right ? r.right : rows.right, r.bottom};
      EXPECT_TRUE(Inside(caption, rows)) << "row scrolled into view";
      EXPECT_TRUE(Inside(caption, free)) << "row under the taskbar, panel or menu bar";
    }
    cfg.RowOnScreen(0);
  }

  // The row's editor opens inside the free part, OK and cancel with it;
  // closed again with cancel.
  void ExpectEditorReachable(Cfg& cfg, int row, const RECT& free, const std::wstring& name) {
    cfg.TapRow(row);
    HWND editor = cfg.WaitForDialog();
    ASSERT_TRUE(editor) << "no editor";
    Shot(name);
    RECT screenRect = {0, 0, screen().width, screen().height};
    EXPECT_TRUE(Inside(ScreenRect(editor), screenRect)) << "the editor off the screen";
    for (int id : {IDOK, IDCANCEL}) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(Inside(ScreenRect(GetDlgItem(editor, id)), free)) << "a button out of reach";
    }
    PostMessageW(editor, WM_COMMAND, IDCANCEL, 0);
    for (int i = 0; i < 100 && IsWindow(editor); ++i) Sleep(20);
    EXPECT_FALSE(IsWindow(editor));
  }

  void Shot(const std::wstring& name) {
    today_screen::Image shot;
    EXPECT_TRUE(handheld_screen::Grab(&shot));
    std::wstring file = L"pages_" + name + (screen().width > 320 ? L"_large" : L"_small") +
                        (sip() ? L"_sip" : L"");
    shot.Save(file.c_str());
  }

};

// The input panel up, as the device state and the shell have it.
class CfgPagesReachPanelTest : public CfgPagesReachTest {
 protected:
  bool sip() const override { return true; }
};

void CfgPagesReachTest::CheckEveryPage() {
  Cfg& cfg = StartCfg();
  RECT free = Free(cfg);
  EXPECT_GT(free.bottom - free.top, 100) << Describe(free);
  ExpectMenuBarReachable(cfg);
  ASSERT_EQ(cfg.TabCount(), cfg_driver::kPages);
  for (int page = 0; page < cfg_driver::kPages; ++page) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(cfg.TapTab(page));
    ExpectPageReachable(cfg, free);
    Shot(kPageNames[page]);
    for (const auto& e : kEditors)
      if (e.page == page) ExpectEditorReachable(cfg, e.row, free, std::wstring(e.name) + L"_editor");
  }
  ExpectMenuBarReachable(cfg);
  CancelCfg();
}

TEST_P(CfgPagesReachTest, EveryPageItsRowsTabsMenuBarAndEditorsLieInReach) { CheckEveryPage(); }
TEST_P(CfgPagesReachPanelTest, EveryPageItsRowsTabsMenuBarAndEditorsLieInReach) { CheckEveryPage(); }

// The panel put up while the font editor is open (to type a face name):
// the editor moves above it; put down again, the editor stays in sight.
TEST_P(CfgPagesReachTest, AnOpenEditorMovesAboveTheInputPanelWhenItComesUp) {
  Cfg& cfg = StartCfg();
  ASSERT_TRUE(cfg.TapTab(1));
  cfg.TapRow(4);
  HWND editor = cfg.WaitForDialog();
  ASSERT_TRUE(editor);
  const struct {
    const wchar_t *setting, *name;
    bool up;
  } states[] = {{L"sip=on", L"font_editor_panel_up", true}, {L"sip=off", L"font_editor_panel_down", false}};
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    ASSERT_TRUE(handheld::Device(state.setting));
    RECT free = {};
    // The panel's notice reaches every window in turn; under load that
    // takes a while.
    for (int i = 0; i < 250; ++i, Sleep(20)) {
      free = Free(cfg);
      HWND panel = handheld_screen::Find(shell_meeting::kSipClass);
      if (state.up && Visible(panel)) free.bottom = ScreenRect(panel).top;
      if (state.up == Visible(panel) && Inside(ScreenRect(GetDlgItem(editor, IDOK)), free)) break;
    }
    for (int id : {IDOK, IDCANCEL, IDC_FONT_FACE})
      EXPECT_TRUE(Inside(ScreenRect(GetDlgItem(editor, id)), free)) << id;
    Shot(state.name);
  }
  Cfg::TapControl(editor, IDCANCEL);
  for (int i = 0; i < 100 && IsWindow(editor); ++i) Sleep(20);
  EXPECT_FALSE(IsWindow(editor));
  CancelCfg();
}

INSTANTIATE_TEST_SUITE_P(Small, CfgPagesReachTest, ::testing::Values(kSmall));
INSTANTIATE_TEST_SUITE_P(Large, CfgPagesReachTest, ::testing::Values(kLarge));
INSTANTIATE_TEST_SUITE_P(Small, CfgPagesReachPanelTest, ::testing::Values(kSmall));
INSTANTIATE_TEST_SUITE_P(Large, CfgPagesReachPanelTest, ::testing::Values(kLarge));

}  // namespace
}  // namespace cfg_test
