// The taskbar with programs on the handheld's screen: dialogs sized by
// SHInitDialog and their Done button, SHFullScreen, the foreground title.
#include <gtest/gtest.h>

#include <string>

#include "simulator/taskbar.h"
#include "simulator/taskbar_layout.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_probe.h"

namespace shelltest {
namespace {

using today_screen::Image;

const wchar_t kDialogClass[] = L"#32770";

class TaskBarTest : public ShellTest {
 protected:
  std::wstring Shot(const wchar_t* name) {
    return std::wstring(name) + (screen().width > 320 ? L"_large" : L"_small");
  }
  taskbar::Parts Parts(LRESULT state) {
    return taskbar::Layout(screen().width, screen().bar, (state & taskbar::kStartShown) != 0,
                           (state & taskbar::kSipShown) != 0, (state & taskbar::kDoneShown) != 0);
  }
};

bool Bright(COLORREF c) { return GetRValue(c) > 0xE0 && GetGValue(c) > 0xE0 && GetBValue(c) > 0xE0; }

int BrightIn(const Image& shot, const taskbar::Box& box) {
  int n = 0;
  for (int y = box.top; y < box.bottom && y < shot.height; ++y)
    for (int x = box.left; x < box.right && x < shot.width; ++x) n += Bright(shot.At(x, y));
  return n;
}

TEST_P(TaskBarTest, LiesOverTheTodayScreensTitleAndNamesTheForegroundWindow) {
  HWND bar = TaskBar();
  RECT r = ScreenRect(bar);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, screen().width);
  EXPECT_EQ(r.bottom, screen().bar);
  EXPECT_TRUE(GetWindowLongW(bar, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(WaitForTaskBar(taskbar::kShown | taskbar::kStartShown | taskbar::kSipShown | taskbar::kDoneShown,
                             taskbar::kShown | taskbar::kStartShown | taskbar::kSipShown));
  EXPECT_EQ(Title(bar), L"Today");
  Image today;
  ASSERT_TRUE(GrabTaskBar(&today, Shot(L"taskbar_today").c_str()));

  StartProbe(L"window \"Probe title\" 0");
  ASSERT_TRUE(WaitFor(shell_probe::kOwnerClass, L"Probe title"));
  EXPECT_TRUE(WaitForTitle(L"Probe title")) << Title(bar);
  Image probe;
  ASSERT_TRUE(GrabTaskBar(&probe, Shot(L"taskbar_title").c_str()));
  taskbar::Parts parts = Parts(TaskBarState());
  // White writing in the title's place, and a longer title than "Today".
  EXPECT_GT(BrightIn(probe, parts.title), BrightIn(today, parts.title));
  EXPECT_GT(BrightIn(probe, parts.sip), 4);  // the input panel's keyboard
  EXPECT_EQ(probe.At(1, 1), today.At(1, 1));  // the band behind the start flag

  PostMessageW(Find(shell_probe::kOwnerClass), WM_CLOSE, 0, 0);
  EXPECT_EQ(ProbeExit(), 0);
  EXPECT_TRUE(WaitForTitle(L"Today")) << Title(bar);
}

TEST_P(TaskBarTest, SizesADialogBetweenTheBarsAndItsOkEndsItWithIdok) {
  StartProbe(L"dialog 5 \"" + BarsPath() + L"\" 51020");  // SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN
  HWND dialog = WaitFor(kDialogClass, shell_probe::kDialogTitle);
  ASSERT_TRUE(dialog);
  RECT r = ScreenRect(dialog);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, screen().bar);
  EXPECT_EQ(r.right, screen().width);
  EXPECT_EQ(r.bottom, screen().height - screen().bar);
  // No frame or caption of its own: the taskbar carries its title.
  RECT client = {};
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, screen().width);
  EXPECT_EQ(client.bottom, screen().height - 2 * screen().bar);
  HWND menu = WaitFor(L"menu_worker");
  ASSERT_TRUE(menu);
  EXPECT_EQ(ScreenRect(menu).top, r.bottom);  // the menu bar right below it

  ASSERT_TRUE(WaitForTaskBar(taskbar::kShown | taskbar::kDoneShown, taskbar::kShown | taskbar::kDoneShown));
  EXPECT_EQ(Title(TaskBar()), shell_probe::kDialogTitle);
  Image shot;
  ASSERT_TRUE(GrabTaskBar(&shot, Shot(L"taskbar_ok").c_str()));
  taskbar::Parts parts = Parts(TaskBarState());
  EXPECT_GT(BrightIn(shot, parts.done), 6);  // "ok" and its ring

  // Down on "ok" and up elsewhere does nothing; a tap ends the dialog.
  const taskbar::Box& ok = parts.done;
  Press(TaskBar(), (ok.left + ok.right) / 2, screen().bar / 2);
  Lift(TaskBar(), screen().width / 2, screen().bar / 2);
  EXPECT_EQ(Ask(dialog, shell_probe::kCommandCount), 0);
  Tap(TaskBar(), (ok.left + ok.right) / 2, screen().bar / 2);
  EXPECT_EQ(ProbeExit(), IDOK);
  EXPECT_TRUE(WaitGone(menu));
  EXPECT_TRUE(WaitForTaskBar(taskbar::kDoneShown, 0));
}

TEST_P(TaskBarTest, ADialogThatDidNotAskGetsNoOk) {
  struct Case {
    const wchar_t* flags;
    int bottomBars;  // bars below the dialog
  } cases[] = {{L"4", 1}, {L"2", 1}, {L"16", 0}};  // full screen, sized, full screen without menu bar
  for (const Case& c : cases) {
    StartProbe(std::wstring(L"dialog ") + c.flags);
    HWND dialog = WaitFor(kDialogClass, shell_probe::kDialogTitle);
    ASSERT_TRUE(dialog) << c.flags;
    WaitForTitle(shell_probe::kDialogTitle);
    EXPECT_EQ(TaskBarState() & (taskbar::kShown | taskbar::kDoneShown), taskbar::kShown) << c.flags;
    RECT r = ScreenRect(dialog);
    EXPECT_EQ(r.top, screen().bar) << c.flags;
    EXPECT_EQ(r.bottom, screen().height - c.bottomBars * screen().bar) << c.flags;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(ProbeExit(), IDCANCEL) << c.flags;
  }
}

TEST_P(TaskBarTest, FullScreenHidesTheBarAndTheWhiteWindowFillsTheScreen) {
  StartProbe(L"white 0x2A");  // SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON
  HWND white = WaitFor(shell_probe::kOwnerClass);
  ASSERT_TRUE(white);
  EXPECT_TRUE(WaitForTaskBar(taskbar::kShown, 0));
  EXPECT_FALSE(GetWindowLongW(TaskBar(), GWL_STYLE) & WS_VISIBLE);
  RECT r = ScreenRect(white);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, screen().width);
  EXPECT_EQ(r.bottom, screen().height);
  Image shot;
  ASSERT_TRUE(today_screen::GrabFrom(white, nullptr, &shot));
  shot.Save(Shot(L"full_screen_white").c_str());
  ASSERT_EQ(shot.width, screen().width);
  ASSERT_EQ(shot.height, screen().height);
  int other = 0;
  for (COLORREF c : shot.pixels) other += c != RGB(255, 255, 255);
  EXPECT_EQ(other, 0);
  // Once it has gone the bar is back for the Today screen.
  Tap(white, screen().width / 2, screen().height / 2);
  EXPECT_EQ(ProbeExit(), 0);
  EXPECT_TRUE(WaitForTaskBar(taskbar::kShown | taskbar::kStartShown | taskbar::kSipShown,
                             taskbar::kShown | taskbar::kStartShown | taskbar::kSipShown));
  EXPECT_EQ(Title(TaskBar()), L"Today");
}

TEST_P(TaskBarTest, FullScreenHidesEachPartOnItsOwn) {
  struct Case {
    const wchar_t* flags;
    LRESULT shown;
  } cases[] = {
      {L"0x08", taskbar::kShown | taskbar::kStartShown},              // SHFS_HIDESIPBUTTON
      {L"0x20", taskbar::kShown | taskbar::kSipShown},                // SHFS_HIDESTARTICON
      {L"0x28", taskbar::kShown},                                     // both
      {L"0x0C", taskbar::kShown | taskbar::kStartShown},              // show and hide: hidden
      {L"0x15", taskbar::kShown | taskbar::kStartShown | taskbar::kSipShown},  // show all
  };
  const LRESULT all = taskbar::kShown | taskbar::kStartShown | taskbar::kSipShown;
  for (const Case& c : cases) {
    StartProbe(std::wstring(L"window \"Parts\" ") + c.flags);
    HWND window = WaitFor(shell_probe::kOwnerClass, L"Parts");
    ASSERT_TRUE(window) << c.flags;
    WaitForTitle(L"Parts");
    EXPECT_TRUE(WaitForTaskBar(all, c.shown)) << c.flags << " " << TaskBarState();
    Image shot;
    ASSERT_TRUE(GrabTaskBar(&shot, Shot((std::wstring(L"taskbar_parts_") + (c.flags + 2)).c_str()).c_str()));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(ProbeExit(), 0);
    EXPECT_TRUE(WaitForTaskBar(all, all)) << c.flags;
  }
}

TEST_P(TaskBarTest, TheStartIconBringsTheTodayScreenBack) {
  StartProbe(L"window \"Probe title\" 0");
  ASSERT_TRUE(WaitFor(shell_probe::kOwnerClass, L"Probe title"));
  ASSERT_TRUE(WaitForTitle(L"Probe title")) << Title(TaskBar());
  // The start flag is tapped once the bar shows it and the program has done
  // starting: a tap before its last step, bringing itself in front once
  // more, would be undone by that step.
  ASSERT_TRUE(WaitForTaskBar(taskbar::kShown | taskbar::kStartShown, taskbar::kShown | taskbar::kStartShown));
  ASSERT_TRUE(ProbeIdle());
  Tap(TaskBar(), screen().bar / 2, screen().bar / 2);
  EXPECT_TRUE(WaitForTitle(L"Today")) << Title(TaskBar());
}

TEST_P(TaskBarTest, ExtraControlsAreTheCommonControls) {
  StartProbe(L"controls");
  EXPECT_EQ(ProbeExit(), 0);
}

// One suite per screen size, so that all of one size run together.
INSTANTIATE_TEST_SUITE_P(Small, TaskBarTest, ::testing::Values(kSmall), ScreenName);
INSTANTIATE_TEST_SUITE_P(Large, TaskBarTest, ::testing::Values(kLarge), ScreenName);

}  // namespace
}  // namespace shelltest
