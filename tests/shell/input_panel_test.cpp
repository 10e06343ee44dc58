// The handheld's input panel as programs meet it: SHSipInfo's answer, the
// notices on every change, ./handheld device sip=on|off, the taskbar's
// button, and the panel's picture, on both screen sizes.
#include <gtest/gtest.h>

#include <string.h>

#include "platform/shell.h"
#include "platform/shell_bars.h"
#include "simulator/hw_state.h"
#include "simulator/input_panel.h"
#include "simulator/input_panel_keys.h"
#include "simulator/screen_input.h"
#include "simulator/taskbar_layout.h"
#include "simulator/today_shell.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_probe.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace shelltest {
namespace {

// SHSipInfo as a program on the handheld's screen calls it: from a thread
// of that desktop.
struct SipCall {
  UINT action = SPI_GETSIPINFO;
  bool nullRecord = false;
  SIPINFO info = {};
  BOOL result = -1;
};

DWORD WINAPI CallOnScreen(LPVOID param) {
  auto* call = static_cast<SipCall*>(param);
  if (!screen_input::JoinHandheld()) return 1;
  call->result = SHSipInfo(call->action, 0, call->nullRecord ? nullptr : &call->info, 0);
  return 0;
}

SipCall Call(DWORD cbSize, UINT action = SPI_GETSIPINFO, bool nullRecord = false) {
  SipCall call;
  memset(&call.info, 0xA5, sizeof(call.info));
  call.info.cbSize = cbSize;
  call.action = action;
  call.nullRecord = nullRecord;
  HANDLE thread = CreateThread(nullptr, 0, CallOnScreen, &call, 0, nullptr);
  if (thread) {
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
  }
  return call;
}

bool Same(const RECT& r, const shell_bars::Box& b) {
  return r.left == b.left && r.top == b.top && r.right == b.right && r.bottom == b.bottom;
}

// The panel's window, shown or not.
HWND Panel() { return handheld_screen::FindAny(shell_meeting::kSipClass); }

LRESULT Notices() { return Ask(Panel(), input_panel::kNoticeCount); }

// Polls until the panel has sent `count` notices.
bool WaitForNotices(LRESULT count) {
  for (int i = 0; i < 250; ++i) {
    if (Notices() >= count) return true;
    Sleep(20);
  }
  return false;
}

bool StateSaysUp() {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  return s.sip != 0;
}

class InputPanelTest : public ShellTest {
 protected:
  void TearDown() override {
    ShellTest::TearDown();
    handheld::Device(L"sip=off");
  }
  shell_bars::Box Area() const { return shell_bars::SipArea(screen().width, screen().height); }
  void ExpectAnswer(bool up) {
    for (DWORD size : {48u, static_cast<unsigned>(sizeof(SIPINFO))}) {
      SipCall c = Call(size);
      EXPECT_EQ(c.result, TRUE) << size;
      EXPECT_EQ(c.info.cbSize, size);
      EXPECT_EQ(c.info.fdwFlags, SIPF_DOCKED | (up ? SIPF_ON : 0u)) << size;
      EXPECT_TRUE(Same(c.info.rcVisibleDesktop, shell_bars::VisibleDesktop(screen().width, screen().height, up)))
          << size << ": bottom " << c.info.rcVisibleDesktop.bottom;
      EXPECT_TRUE(Same(c.info.rcSipRect, Area())) << size << ": top " << c.info.rcSipRect.top;
      // The input method's part is left alone.
      EXPECT_EQ(c.info.dwImDataSize, 0xA5A5A5A5u);
    }
  }
};

TEST_P(InputPanelTest, ShellAnswersItsStateAndTheVisibleDesktop) {
  ExpectAnswer(false);
  ASSERT_TRUE(handheld::Device(L"sip=on"));
  ASSERT_TRUE(WaitForNotices(1));
  ExpectAnswer(true);
  RECT place = ScreenRect(Panel());
  EXPECT_TRUE(Same(place, Area()));
  EXPECT_EQ(place.bottom - place.top, screen().width > 320 ? 160 : 80);
  ASSERT_TRUE(handheld::Device(L"sip=off"));
  ASSERT_TRUE(WaitForNotices(2));
  ExpectAnswer(false);
}

TEST_P(InputPanelTest, ARecordOfAnotherSizeOrAnotherActionIsRefusedAndLeftAlone) {
  const struct {
    DWORD size;
    UINT action;
    bool nullRecord;
  } cases[] = {{0, SPI_GETSIPINFO, false},  {47, SPI_GETSIPINFO, false},
               {49, SPI_GETSIPINFO, false}, {1000, SPI_GETSIPINFO, false},
               {48, SPI_SETSIPINFO, false}, {48, SPI_GETSIPINFO, true}};
  for (const auto& c : cases) {
    if (c.size == sizeof(SIPINFO)) continue;
    SipCall call = Call(c.size, c.action, c.nullRecord);
    EXPECT_EQ(call.result, FALSE) << c.size << " " << c.action;
    EXPECT_EQ(call.info.fdwFlags, 0xA5A5A5A5u) << c.size;
    EXPECT_EQ(call.info.rcVisibleDesktop.left, static_cast<LONG>(0xA5A5A5A5)) << c.size;
  }
}

TEST_P(InputPanelTest, EveryChangeSendsOneNoticeAndNoChangeSendsNone) {
  LRESULT start = Notices();
  EXPECT_EQ(start, 0);
  const struct {
    const wchar_t* setting;
    LRESULT notices;
    bool up;
  } steps[] = {{L"sip=on", 1, true},    {L"sip=on", 1, true},  {L"sip=off", 2, false},
               {L"sip=off", 2, false},  {L"sip=on", 3, true},  {L"reset", 4, false}};
  for (const auto& step : steps) {
    ASSERT_TRUE(handheld::Device(step.setting));
    ASSERT_TRUE(WaitForNotices(step.notices));
    // A notice that should not come would arrive within this.
    Ask(Panel(), WM_NULL);
    EXPECT_EQ(Notices(), step.notices) << std::string(step.setting, step.setting + wcslen(step.setting));
    EXPECT_EQ((GetWindowLongW(Panel(), GWL_STYLE) & WS_VISIBLE) != 0, step.up);
  }
  EXPECT_FALSE(handheld::Device(L"sip=maybe"));
}

TEST_P(InputPanelTest, TheTaskbarsButtonTogglesThePanelAndTheDeviceState) {
  taskbar::Parts parts = taskbar::Layout(screen().width, screen().bar, true, true, false);
  int x = (parts.sip.left + parts.sip.right) / 2, y = screen().bar / 2;
  handheld_screen::Tap(x, y);
  ASSERT_TRUE(WaitForNotices(1));
  EXPECT_TRUE(StateSaysUp());
  ExpectAnswer(true);
  // The notice goes out as the panel shows; its keys are drawn a moment
  // later, and a person looks at what is drawn.
  shell_bars::Box area = Area();
  today_screen::Image shot;
  for (int i = 0; i < 250; ++i, Sleep(20)) {
    ASSERT_TRUE(handheld_screen::Grab(&shot));
    if (shot.At(0, area.top) == RGB(0x9C, 0xA4, 0xB4)) break;
  }
  shot.Save(screen().width > 320 ? L"input_panel_large" : L"input_panel_small");
  // Grey between the keys, white key faces.
  EXPECT_EQ(shot.At(0, area.top), RGB(0x9C, 0xA4, 0xB4));
  input_panel::Key key;
  for (int i : {0, 12, 24, 40}) {
    ASSERT_TRUE(input_panel::KeyAt(i, area.right - area.left, area.bottom - area.top, &key));
    EXPECT_EQ(shot.At(key.left + 4, area.top + (key.top + key.bottom) / 2), RGB(255, 255, 255)) << i;
  }
  handheld_screen::Tap(x, y);
  ASSERT_TRUE(WaitForNotices(2));
  EXPECT_FALSE(StateSaysUp());
  ExpectAnswer(false);
}

TEST_P(InputPanelTest, ThePanelComesUpWithTheShellWhenTheDeviceSaysSoAndIsGoneWithIt) {
  ASSERT_TRUE(handheld::Device(L"sip=on"));
  ASSERT_TRUE(today_screen::Start());
  ExpectAnswer(true);
  today_screen::Stop();
  // No shell, no panel: nothing to answer.
  SipCall c = Call(48);
  EXPECT_EQ(c.result, FALSE);
}

// Reads, as fast as it can, whether the panel and the taskbar are shown,
// and counts each read that finds one down.
struct ShownWatch {
  HWND panel, bar;
  volatile LONG stop;
  LONG panelDown, barDown;
};

DWORD WINAPI WatchShown(LPVOID param) {
  auto* watch = static_cast<ShownWatch*>(param);
  while (!watch->stop) {
    if (!(GetWindowLongW(watch->panel, GWL_STYLE) & WS_VISIBLE)) InterlockedIncrement(&watch->panelDown);
    if (!(GetWindowLongW(watch->bar, GWL_STYLE) & WS_VISIBLE)) InterlockedIncrement(&watch->barDown);
  }
  return 0;
}

// Programs come in front and go, an ordinary window and one of the topmost
// windows that leave the bars shown; the panel and the taskbar come back
// over each one and are never seen down on the way.
TEST_P(InputPanelTest, ThePanelAndTheTaskbarStayUpOverEachProgramInFront) {
  ASSERT_TRUE(handheld::Device(L"sip=on"));
  ASSERT_TRUE(WaitForNotices(1));
  ShownWatch watch = {Panel(), TaskBar(), 0, 0, 0};
  HANDLE thread = CreateThread(nullptr, 0, WatchShown, &watch, 0, nullptr);
  ASSERT_TRUE(thread);
  const struct {
    const wchar_t* args;
    const wchar_t* title;
  } programs[] = {{L"window \"Front\" 0", L"Front"}, {L"white 0", L""}, {L"window \"Again\" 0", L"Again"}};
  shell_bars::Box area = Area();
  for (const auto& program : programs) {
    std::string name(program.args, program.args + wcslen(program.args));
    StartProbe(program.args);
    HWND window = WaitFor(shell_probe::kOwnerClass, program.title);
    ASSERT_TRUE(window) << name;
    EXPECT_TRUE(WaitForTitle(program.title)) << name;
    EXPECT_TRUE(ProbeIdle()) << name;
    // As a person sees it: the panel's grey between its keys, and the
    // taskbar's band, not the program's white.
    today_screen::Image shot;
    bool onTop = false;
    for (int i = 0; i < 250 && !onTop; ++i, Sleep(20)) {
      ASSERT_TRUE(handheld_screen::Grab(&shot));
      onTop = shot.At(0, area.top) == RGB(0x9C, 0xA4, 0xB4) && shot.At(1, 1) != RGB(255, 255, 255);
    }
    EXPECT_TRUE(onTop) << name;
    Tap(window, screen().width / 2, screen().height / 2);  // ends the white one
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(ProbeExit(), 0) << name;
    EXPECT_TRUE(WaitForTitle(L"Today")) << name;
  }
  watch.stop = 1;
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);
  EXPECT_EQ(watch.panelDown, 0);
  EXPECT_EQ(watch.barDown, 0);
}

INSTANTIATE_TEST_SUITE_P(Small, InputPanelTest, ::testing::Values(kSmall), ScreenName);
INSTANTIATE_TEST_SUITE_P(Large, InputPanelTest, ::testing::Values(kLarge), ScreenName);

}  // namespace
}  // namespace shelltest
