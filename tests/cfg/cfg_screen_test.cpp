// Cfg.exe as a person sees it on both screen sizes, with the input panel
// down and up: every page, tab, row and menu button within reach, and the
// About page's drawn lines where they belong.
#include <gtest/gtest.h>

#include "platform/shell_bars.h"
#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const COLORREF kAppealColor = 0xEBDEDE;

class CfgScreenTest : public CfgTest {};

RECT WindowRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

TEST_P(CfgScreenTest, EveryPageTabRowAndMenuButtonIsWithinReachWithThePanelDownAndUp) {
  for (bool sip : {false, true}) {
    SCOPED_TRACE(sip ? "input panel up" : "input panel down");
    ASSERT_TRUE(handheld::Device(sip ? L"sip=on" : L"sip=off"));
    Cfg& cfg = StartCfg();
    shell_bars::Box seen = shell_bars::VisibleDesktop(screen().width, screen().height, sip);
    for (int page = 0; page < cfg_driver::kPages; ++page) {
      ASSERT_TRUE(cfg.TapTab(page)) << "tab " << page;
      RECT tabs = WindowRect(cfg.Tabs()), tab = cfg.TabOnScreen(page);
      EXPECT_LE(tabs.bottom, seen.bottom);
      EXPECT_GE(tabs.top, seen.top);
      EXPECT_GT(tab.bottom, tab.top);
      EXPECT_LE(tab.bottom, seen.bottom);
      HWND list = cfg.List();
      int rows = cfg.RowCount();
      if (list) {
        // The column leaves room for the vertical scroll bar.
        EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL) << "page " << page;
        // The last row scrolls into the part of the list left visible.
        RECT box = WindowRect(list), last = cfg.RowOnScreen(rows - 1);
        EXPECT_GE(last.top, box.top) << "page " << page;
        EXPECT_LE(last.bottom, box.bottom) << "page " << page;
        EXPECT_LE(box.bottom, tab.top + 1) << "page " << page;
        cfg.RowOnScreen(0);
      }
      Shot("cfg_page" + std::to_string(page) + (sip ? "_panel" : ""));
    }
    EXPECT_EQ(cfg.MenuButtonCount(), 2);
    CancelCfg();
  }
}

// Nine lines one step apart from the top 90 (180), the appeal at the left
// edge 15 (30), the four account lines at 60 (120).
TEST_P(CfgScreenTest, TheAboutPageDrawsItsNineLinesAtTheirPlaces) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Page", 4);
  Cfg& cfg = StartCfg();
  HWND page = cfg.ShownPage();
  ASSERT_TRUE(page);
  ASSERT_FALSE(cfg.List());
  today_screen::Image shot = Shot("cfg_about");
  RECT p = WindowRect(page);
  const int s = scale(), step = 15 * s;
  int firstRow = -1;
  for (int line = 0; line < 9; ++line) {
    SCOPED_TRACE(line);
    int top = p.top + 90 * s + line * step, left = p.left + (line < 5 ? 15 : 60) * s;
    int leftmost = shot.width;
    // The upper part of each band: below any other line's descenders.
    for (int y = top; y < top + step * 2 / 3 && y < shot.height; ++y)
      for (int x = p.left; x < p.right && x < shot.width; ++x)
        if (shot.At(x, y) == kAppealColor) {
          if (x < leftmost) leftmost = x;
          if (firstRow < 0) firstRow = y;
        }
    EXPECT_GE(leftmost, left);
    EXPECT_LE(leftmost, left + 4 * s);
  }
  // Nothing of the appeal above its first line.
  EXPECT_GE(firstRow, p.top + 90 * s);
  for (int y = p.top + 50 * s; y < p.top + 90 * s; ++y)
    for (int x = p.left; x < p.right; ++x) ASSERT_NE(shot.At(x, y), kAppealColor) << x << "," << y;
  CancelCfg();
}

INSTANTIATE_TEST_SUITE_P(BothScreens, CfgScreenTest, ::testing::Values(kSmall, kLarge));

}  // namespace
}  // namespace cfg_test
