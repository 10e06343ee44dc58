// The first System row as a person uses it with the Today screen running
// behind Cfg: "Да" and an apply put the Lumora item on the screen, an apply
// without a change leaves the screen alone, "Нет" and an apply take it off.
#include <gtest/gtest.h>

#include "simulator/taskbar.h"
#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const wchar_t kItemClass[] = L"Lumora 1.4.3";
const int kTodayRow = 0;
const int kStoreRow = 15;  // a tap there closes the drop-down with its choice

class TodaySwitchTest : public CfgTest {
 protected:
  // Pixels of the Today screen's first item line, below its title strip,
  // that differ from its background: an item drawn there, or nothing. The
  // screen's own picture (under Cfg) is saved as NAME_today.
  int ItemPixels(const std::string& name) {
    today_screen::Image shot;
    EXPECT_TRUE(today_screen::Grab(nullptr, &shot));
    std::string file = name + "_today" + (scale() == 2 ? "_large" : "_small");
    shot.Save(std::wstring(file.begin(), file.end()).c_str());
    int top = 26 * scale(), n = 0;
    for (int y = top; y < top + 20 * scale() && y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) n += shot.At(x, y) != today_screen::Watermark(x, y);
    return n;
  }

  // The taskbar has taken in that Cfg ended: no Done button any more.
  static bool TaskbarLeftCfg() {
    HWND taskbar = handheld_screen::Find(shell_meeting::kTaskBarClass);
    for (int i = 0; i < 100; ++i, Sleep(20)) {
      DWORD_PTR state = taskbar::kDoneShown;
      SendMessageTimeoutW(taskbar, taskbar::kQueryState, 0, 0, SMTO_NORMAL, 2000, &state);
      if (!(state & taskbar::kDoneShown)) return true;
    }
    return false;
  }

  static bool ItemWindowIsLumora() {
    HWND item = today_screen::Item(0);
    wchar_t name[64] = L"";
    return item && GetClassNameW(item, name, 64) && !wcscmp(name, kItemClass);
  }
};

TEST_P(TodaySwitchTest, YesPutsTheItemOnTheTodayScreenNoTakesItOffAndAnUnchangedApplyPostsNothing) {
  ASSERT_EQ(today_screen::ItemCount(), 0);
  EXPECT_LT(ItemPixels("today_switch_before"), 10) << "an empty Today screen";
  Cfg& cfg = StartCfg();
  ASSERT_EQ(cfg.RowCaption(kTodayRow), L"Включить плагин на тудей");
  const struct {
    int choice;  // -1: the row is left as it is
    bool ok;     // the taskbar's OK instead of "Применить"
    bool reload;
    int items;
    const char* shot;
  } steps[] = {
      {1, false, true, 1, "today_switch_yes"},
      {-1, false, false, 1, "today_switch_unchanged"},
      {0, false, true, 0, "today_switch_no"},
      {1, true, true, 1, "today_switch_yes_ok"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.shot);
    if (s.choice >= 0) {
      cfg.TapRow(kTodayRow);
      ASSERT_TRUE(cfg.WaitForEditor());
      cfg.ChooseInEditor(s.choice, kStoreRow);
    }
    int reloads = today_screen::Reloads();
    DWORD applies = Setting(L"Apl", 0);
    if (s.ok) {
      ASSERT_TRUE(cfg.TapOk());
      EXPECT_EQ(cfg.WaitForExit(), 0);
    } else {
      cfg.TapApply();
    }
    for (int i = 0; i < 150 && Setting(L"Apl", 0) == applies; ++i) Sleep(20);
    ASSERT_EQ(Setting(L"Apl", 0), applies + 1) << "no apply";
    if (s.reload) {
      EXPECT_TRUE(today_screen::WaitForReloads(reloads + 1));
    } else {
      // The notice is posted within the apply; give the screen a moment.
      Sleep(500);
      EXPECT_EQ(today_screen::Reloads(), reloads) << "an unchanged state reloads nothing";
    }
    EXPECT_EQ(TodayValue(L"Enabled"), s.items ? 1u : 0u);
    EXPECT_EQ(today_screen::ItemCount(), s.items);
    EXPECT_EQ(ItemWindowIsLumora(), s.items == 1);
    int pixels = ItemPixels(s.shot);
    if (s.items) {
      EXPECT_GT(pixels, 200 * scale() * scale()) << "the icon and bar drawn on the screen";
    } else {
      EXPECT_LT(pixels, 10) << "nothing left where the item was";
    }
    if (s.ok) {
      EXPECT_TRUE(TaskbarLeftCfg()) << "the taskbar still shows Cfg's Done button";
    }
    Shot(s.shot);
  }
  EXPECT_EQ(TodayValue(L"Enabled"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Small, TodaySwitchTest, ::testing::Values(kSmall));
INSTANTIATE_TEST_SUITE_P(Large, TodaySwitchTest, ::testing::Values(kLarge));

}  // namespace
}  // namespace cfg_test
