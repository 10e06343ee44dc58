// Menu bars made by SHCreateMenuBar on the handheld's screen: their place,
// their buttons and texts from the given module, taps, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_probe.h"

namespace shelltest {
namespace {

using today_screen::Image;

class MenuBarTest : public ShellTest {
 protected:
  // Starts a probe window with a bar from resource `id` of the test module;
  // answers the report lines.
  std::vector<std::wstring> StartBar(const std::wstring& module, int id, int flags = 0, int size = 0) {
    StartProbe(L"bar \"" + module + L"\" " + std::to_wstring(id) + L" " + std::to_wstring(flags) + L" " +
               std::to_wstring(size) + L" \"" + ReportPath() + L"\"");
    return ReadReport();
  }
  HWND Owner() { return WaitFor(shell_probe::kOwnerClass, L"Probe owner"); }
  HWND Bar() { return WaitFor(L"menu_worker"); }
  // What the owner got, once it has handled everything posted to it.
  LRESULT LastCommand() {
    Settle();
    return Ask(Owner(), shell_probe::kLastCommand);
  }
  LRESULT Commands() {
    Settle();
    return Ask(Owner(), shell_probe::kCommandCount);
  }
  void Settle() {
    HWND owner = Owner();
    WPARAM mark = ++mark_;
    PostMessageW(owner, shell_probe::kMark, mark, 0);
    for (int i = 0; i < 250 && static_cast<WPARAM>(Ask(owner, shell_probe::kLastMark)) != mark; ++i) Sleep(10);
  }
  WPARAM mark_ = 0;
  int BarTop() { return screen().height - screen().bar; }
};

bool Bright(COLORREF c) { return GetRValue(c) > 0xC0 && GetGValue(c) > 0xC0 && GetBValue(c) > 0xC0; }
bool Dark(COLORREF c) { return GetRValue(c) < 0x70 && GetGValue(c) < 0x70 && GetBValue(c) < 0x70; }

int BrightIn(const Image& shot, int left, int right) {
  int n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = left; x < right && x < shot.width; ++x) n += Bright(shot.At(x, y));
  return n;
}

TEST_P(MenuBarTest, LiesAlongTheBottomWithTheModulesTexts) {
  std::vector<std::wstring> report = StartBar(BarsPath(), 51020);
  std::vector<std::wstring> expected = {L"result 1", L"bars 1", L"count 2", L"button 60000 4 Применить",
                                        L"button 2 4 Отмена"};
  EXPECT_EQ(report, expected);
  HWND bar = Bar(), owner = Owner();
  ASSERT_TRUE(bar);
  EXPECT_EQ(GetWindow(bar, GW_OWNER), owner);
  RECT r = ScreenRect(bar);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, screen().width);
  EXPECT_EQ(r.top, BarTop());
  EXPECT_EQ(r.bottom, screen().height);

  Image shot;
  ASSERT_TRUE(today_screen::GrabFrom(owner, bar, &shot));
  shot.Save(screen().width > 320 ? L"menu_bar_large" : L"menu_bar_small");
  ASSERT_EQ(shot.width, screen().width);
  ASSERT_EQ(shot.height, screen().bar);
  // A dark bar; a light label in each half, none across the middle.
  EXPECT_TRUE(Dark(shot.At(2, screen().bar / 2)));
  EXPECT_TRUE(Dark(shot.At(screen().width - 3, screen().bar - 2)));
  int half = screen().width / 2;
  EXPECT_GT(BrightIn(shot, 0, half), 10);
  EXPECT_GT(BrightIn(shot, half, screen().width), 10);
  EXPECT_EQ(BrightIn(shot, half - 3, half + 3), 0);
}

TEST_P(MenuBarTest, TapsSendTheButtonsCommandToTheOwner) {
  ASSERT_FALSE(StartBar(BarsPath(), 51020).empty());
  HWND bar = Bar();
  ASSERT_TRUE(bar);
  int y = BarTop() + screen().bar / 2, w = screen().width;
  Tap(bar, w / 4, y);
  EXPECT_EQ(LastCommand(), 60000);
  Tap(bar, w * 3 / 4, y);
  EXPECT_EQ(LastCommand(), 2);
  EXPECT_EQ(Commands(), 2);
  // Down on one button and up on the other: no command.
  Press(bar, w / 4, y);
  Lift(bar, w * 3 / 4, y);
  EXPECT_EQ(Commands(), 2);
  // The bar never takes the foreground from its owner.
  EXPECT_TRUE(WaitForTitle(L"Probe owner")) << Title(TaskBar());
}

// A modal dialog holds its owner disabled: the owner's bar stays, but its
// taps reach nothing until the owner is enabled again.
TEST_P(MenuBarTest, AnOwnerHeldDisabledTakesNoCommandFromItsBar) {
  ASSERT_FALSE(StartBar(BarsPath(), 51020).empty());
  HWND bar = Bar(), owner = Owner();
  ASSERT_TRUE(bar && owner);
  int y = BarTop() + screen().bar / 2, w = screen().width;
  EnableWindow(owner, FALSE);
  ASSERT_FALSE(IsWindowEnabled(owner));
  Tap(bar, w / 4, y);
  Tap(bar, w * 3 / 4, y);
  EXPECT_EQ(Commands(), 0);
  EnableWindow(owner, TRUE);
  Tap(bar, w * 3 / 4, y);
  EXPECT_EQ(LastCommand(), 2);
  EXPECT_EQ(Commands(), 1);
}

// A dialog going away is hidden first and, while it is destroyed, owns
// nothing, with the front not yet handed back: the owner's bar stays where
// it is meanwhile, so a tap on it reaches the owner and not the Today screen
// under the bar; and the front goes back to the owner, not to another
// program's window lying over it (the popup after a reload over Cfg).
TEST_P(MenuBarTest, TheBarStaysWhileADialogOverItsOwnerGoesAway) {
  StartProbe(L"window Above 0");
  HWND above = WaitFor(shell_probe::kOwnerClass, L"Above");
  ASSERT_NE(above, nullptr);
  ASSERT_TRUE(WaitForTitle(L"Above"));
  ASSERT_FALSE(StartBar(BarsPath(), 51020).empty());
  HWND bar = Bar(), owner = Owner();
  ASSERT_TRUE(bar && owner);
  ASSERT_TRUE(WaitForTitle(L"Probe owner"));
  SetWindowPos(above, HWND_TOP, 10, screen().bar + 10, 60, 40, SWP_NOACTIVATE);
  Sleep(300);  // the shell's looks note the order
  PostMessageW(owner, shell_probe::kOpenEndingDialog, 0, 0);
  HWND dialog = WaitFor(L"#32770", shell_probe::kDialogTitle);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForTitle(shell_probe::kDialogTitle));
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  // The style, not IsWindowVisible: this thread is on another desktop.
  auto shown = [](HWND w) { return (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) != 0; };
  for (int i = 0; i < 250 && shown(dialog); ++i) Sleep(10);
  ASSERT_FALSE(shown(dialog));
  Sleep(400);  // several of the shell's looks at the screen
  EXPECT_TRUE(shown(bar)) << "the bar was put away while the dialog went";
  Tap(bar, screen().width * 3 / 4, BarTop() + screen().bar / 2);
  EXPECT_EQ(LastCommand(), 2) << "the tap did not reach the bar's owner";
  for (int i = 0; i < 200 && IsWindow(dialog); ++i) Sleep(20);
  Sleep(600);  // the shell's looks after the end
  EXPECT_EQ(Title(TaskBar()), L"Probe owner") << "the front did not go back to the dialog's owner";
}

TEST_P(MenuBarTest, SpreadsThreeButtonsAndADisabledOneSendsNothing) {
  std::vector<std::wstring> report = StartBar(BarsPath(), 300);
  std::vector<std::wstring> expected = {L"result 1", L"bars 1", L"count 3", L"button 31 4 One",
                                        L"button 32 0 Two", L"button 33 4 Three"};
  EXPECT_EQ(report, expected);
  HWND bar = Bar();
  ASSERT_TRUE(bar);
  int y = BarTop() + screen().bar / 2, third = screen().width / 3;
  Tap(bar, third / 2, y);
  EXPECT_EQ(LastCommand(), 31);
  Tap(bar, third + third / 2, y);
  EXPECT_EQ(LastCommand(), 31);
  Tap(bar, 2 * third + third / 2, y);
  EXPECT_EQ(LastCommand(), 33);
  EXPECT_EQ(Commands(), 2);
  Image shot;
  ASSERT_TRUE(today_screen::GrabFrom(Owner(), bar, &shot));
  shot.Save(screen().width > 320 ? L"menu_bar_three_large" : L"menu_bar_three_small");
}

TEST_P(MenuBarTest, AButtonWithASubMenuOpensItAndTheChosenItemIsTheCommand) {
  ASSERT_FALSE(StartBar(BarsPath(), 304).empty());
  HWND bar = Bar();
  ASSERT_TRUE(bar);
  int y = BarTop() + screen().bar / 2;
  Tap(bar, screen().width / 4, y);
  HWND menu = WaitFor(L"#32768");
  ASSERT_TRUE(menu);
  EXPECT_LE(ScreenRect(menu).bottom, BarTop());  // above the bar
  Image shot;
  PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(WaitGone(menu));
  EXPECT_EQ(LastCommand(), 42);
  EXPECT_EQ(Commands(), 1);  // the button's own command is not sent
}

// A missing or broken resource, or a record of a wrong size, is refused and
// leaves no window.
TEST_P(MenuBarTest, RefusesWhatIsNotAMenuBar) {
  struct Case {
    const wchar_t* what;
    std::wstring module;
    int id, size;
  } cases[] = {
      {L"no such resource", BarsPath(), 999, 0},
      {L"fewer buttons than counted", BarsPath(), 301, 0},
      {L"a count beyond any bar", BarsPath(), 302, 0},
      {L"only a header", BarsPath(), 303, 0},
      {L"texts module without bars", L"-", 51020, 0},
      {L"record size unknown", BarsPath(), 51020, 20},
  };
  for (const Case& c : cases) {
    DeleteFileW(ReportPath().c_str());
    std::vector<std::wstring> report = StartBar(c.module, c.id, 0, c.size);
    ASSERT_GE(report.size(), 2u) << c.what;
    EXPECT_EQ(report[0], L"result 0") << c.what;
    EXPECT_EQ(report[1], L"bars 0") << c.what;
    EXPECT_EQ(ProbeExit(), shell_probe::kRefused) << c.what;
  }
}

TEST_P(MenuBarTest, TakesTheDevicesRecordSizeAndEndsWithItsOwner) {
  std::vector<std::wstring> report = StartBar(BarsPath(), 51020, 0, 36);
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], L"result 1");
  HWND bar = Bar(), owner = Owner();
  ASSERT_TRUE(bar && owner);
  PostMessageW(owner, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitGone(bar));
  EXPECT_EQ(ProbeExit(), 0);
}

TEST_P(MenuBarTest, AnEmptyBarNeedsNoResourceAndAHiddenOneIsNotShown) {
  const int kEmptyBar = 1, kHidden = 2;
  std::vector<std::wstring> report = StartBar(BarsPath(), 999, kEmptyBar);
  std::vector<std::wstring> expected = {L"result 1", L"bars 1", L"count 0"};
  EXPECT_EQ(report, expected);
  EXPECT_TRUE(Bar());
  PostMessageW(Owner(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ProbeExit(), 0);
  DeleteFileW(ReportPath().c_str());
  report = StartBar(BarsPath(), 51020, kHidden);
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], L"result 1");
  ASSERT_TRUE(Owner());
  EXPECT_FALSE(Find(L"menu_worker"));
}

// One suite per screen size, so that all of one size run together.
INSTANTIATE_TEST_SUITE_P(Small, MenuBarTest, ::testing::Values(kSmall), ScreenName);
INSTANTIATE_TEST_SUITE_P(Large, MenuBarTest, ::testing::Values(kLarge), ScreenName);

}  // namespace
}  // namespace shelltest
