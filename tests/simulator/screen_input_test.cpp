// Real input and the whole screen of the handheld, judged through a probe
// program on its screen that logs what reaches its window and its low-level
// keyboard hook.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"

namespace {

const wchar_t kProbeLog[] = L"C:\\handheld\\screen-probe.log";

std::vector<std::string> ReadLog() { return handheld::ReadLines(kProbeLog); }

// The lines that start with `prefix`.
std::vector<std::string> Lines(const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& l : ReadLog())
    if (l.compare(0, prefix.size(), prefix) == 0) found.push_back(l);
  return found;
}

struct Screen {
  const wchar_t* setting;
  int width, height;
};
const Screen kScreens[] = {{L"screen=240x320", 240, 320}, {L"screen=480x640", 480, 640}};

class ScreenInputTest : public ::testing::Test {
 protected:
  void SetUp() override { handheld::Device(L"reset"); }
  void TearDown() override {
    CloseProbe();
    handheld::Device(L"reset");
  }

  // A program left on the screen would keep its desktop at the old size.
  bool UseScreen(const Screen& screen) {
    CloseProbe();
    return handheld::Device(screen.setting) && today_screen::Start();
  }

  // The probe's window at (x, y) of size w x h in the given colour.
  bool OpenProbe(int x, int y, int w, int h, COLORREF colour = RGB(255, 0, 0), bool busy = false) {
    CloseProbe();
    DeleteFileW(kProbeLog);
    wchar_t args[200];
    _snwprintf(args, 200, L"%ls %d %d %d %d 0x%06lX%ls", kProbeLog, x, y, w, h,
               static_cast<unsigned long>(colour), busy ? L" busy" : L"");
    probe_ = handheld_screen::Start(handheld::TestFolder() + L"screen_probe.exe", args);
    if (!probe_ || !handheld_screen::WaitFor(L"HandheldProbe")) return false;
    for (int i = 0; i < 250 && Lines("ready").empty(); ++i) Sleep(20);
    return Lines("ready 1").size() == 1;
  }
  void CloseProbe() {
    if (!probe_) return;
    if (HWND window = handheld_screen::Find(L"HandheldProbe")) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(probe_, 5000) != WAIT_OBJECT_0) TerminateProcess(probe_, 1);
    CloseHandle(probe_);
    probe_ = nullptr;
  }

  HANDLE probe_ = nullptr;
};

TEST_F(ScreenInputTest, TapReachesTheWindowUnderItAtItsClientPoint) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    ASSERT_TRUE(UseScreen(s));
    // Corners of the screen and a point inside, each under a probe window;
    // the top corners belong to the taskbar.
    const struct {
      int x, y, w, h, tapX, tapY;
    } cases[] = {
        {0, s.height - 30, 40, 30, 0, s.height - 1},
        {s.width - 50, s.height - 40, 50, 40, s.width - 1, s.height - 1},
        {20, 60, 100, 100, 25, 65},
        {s.width / 2, s.height / 3, 60, 60, s.width / 2 + 59, s.height / 3 + 1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "tap " << c.tapX << "," << c.tapY);
      ASSERT_TRUE(OpenProbe(c.x, c.y, c.w, c.h));
      handheld_screen::Tap(c.tapX, c.tapY);
      std::string at = std::to_string(c.tapX - c.x) + " " + std::to_string(c.tapY - c.y);
      ASSERT_EQ(Lines("down"), std::vector<std::string>{"down " + at}) << testing::PrintToString(ReadLog());
      EXPECT_EQ(Lines("up"), std::vector<std::string>{"up " + at});
      // Wine may add a move where the stylus is; never one elsewhere.
      for (const std::string& move : Lines("move")) EXPECT_EQ(move.rfind("move " + at + " ", 0), 0u) << move;
    }
  }
}

TEST_F(ScreenInputTest, DragMovesTheStylusWithItDownThenLifts) {
  ASSERT_TRUE(UseScreen(kScreens[0]));
  ASSERT_TRUE(OpenProbe(10, 40, 200, 200));
  handheld_screen::Drag(20, 50, 180, 130, 300);
  std::vector<std::string> log = ReadLog();
  std::vector<std::string> stylus;
  for (const std::string& l : log)
    if (l.rfind("ready", 0) != 0) stylus.push_back(l);
  ASSERT_GE(stylus.size(), 4u);
  EXPECT_EQ(Lines("down"), std::vector<std::string>{"down 10 10"});
  EXPECT_EQ(stylus.back(), "up 170 90");
  // Between press and lift: moves with the button held, never backwards,
  // ending where the stylus is lifted.
  std::vector<std::string> moves = Lines("move");
  int held = 0, lastX = -1;
  for (const std::string& m : moves) {
    int x = 0, y = 0, button = 0;
    ASSERT_EQ(sscanf(m.c_str(), "move %d %d %d", &x, &y, &button), 3) << m;
    if (!button) continue;
    ++held;
    EXPECT_GE(x, lastX) << testing::PrintToString(log);
    lastX = x;
  }
  EXPECT_GE(held, 5);
  EXPECT_EQ(lastX, 170);
}

// A program still busy with work it left itself takes the input after that
// work; the input is delivered only once its handlers ran.
TEST_F(ScreenInputTest, InputToABusyProgramReturnsOnlyOnceItsHandlersRan) {
  ASSERT_TRUE(UseScreen(kScreens[0]));
  ASSERT_TRUE(OpenProbe(20, 60, 100, 100, RGB(255, 0, 0), true));
  handheld_screen::Tap(70, 110);
  std::vector<std::string> log = ReadLog();
  EXPECT_EQ(Lines("down"), std::vector<std::string>{"down 50 50"}) << testing::PrintToString(log);
  EXPECT_EQ(Lines("up"), std::vector<std::string>{"up 50 50"}) << testing::PrintToString(log);
  handheld_screen::Drag(30, 70, 110, 150, 150);
  log = ReadLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "up 90 90") << testing::PrintToString(log);
  handheld_screen::Key(L"right");
  EXPECT_EQ(Lines("key "), std::vector<std::string>{"key 39"});
  EXPECT_EQ(Lines("keyup"), std::vector<std::string>{"keyup 39"});
}

TEST_F(ScreenInputTest, HeldKeyIsSeenByAnotherProgramsHookDownThenUpAfterTheHold) {
  ASSERT_TRUE(UseScreen(kScreens[0]));
  ASSERT_TRUE(OpenProbe(0, 0, 50, 50));
  handheld_screen::Key(L"right", 700);
  std::vector<std::string> down = Lines("hook-down"), up = Lines("hook-up");
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  long vkDown = 0, vkUp = 0, t0 = 0, t1 = 0;
  ASSERT_EQ(sscanf(down[0].c_str(), "hook-down %ld %ld", &vkDown, &t0), 2);
  ASSERT_EQ(sscanf(up[0].c_str(), "hook-up %ld %ld", &vkUp, &t1), 2);
  EXPECT_EQ(vkDown, VK_RIGHT);
  EXPECT_EQ(vkUp, VK_RIGHT);
  EXPECT_GE(t1 - t0, 650);
  EXPECT_LT(t1 - t0, 3000);
  // The focused window gets the key too.
  EXPECT_EQ(Lines("key "), std::vector<std::string>{"key 39"});
  EXPECT_EQ(Lines("keyup"), std::vector<std::string>{"keyup 39"});
}

TEST_F(ScreenInputTest, EveryHandheldKeyReachesTheHook) {
  ASSERT_TRUE(UseScreen(kScreens[0]));
  ASSERT_TRUE(OpenProbe(0, 0, 50, 50));
  const struct {
    const wchar_t* name;
    int key;
  } keys[] = {{L"left", 0x25}, {L"up", 0x26},   {L"right", 0x27}, {L"down", 0x28}, {L"enter", 0x0D},
              {L"app1", 0xC1}, {L"app2", 0xC2}, {L"app3", 0xC3},  {L"app4", 0xC4}};
  std::vector<std::string> expected;
  for (const auto& k : keys) {
    handheld_screen::Key(k.name);
    expected.push_back("hook-down " + std::to_string(k.key));
    expected.push_back("hook-up " + std::to_string(k.key));
  }
  handheld_screen::Key(L"no-such-key");  // nothing
  std::vector<std::string> seen;
  for (const std::string& l : Lines("hook-")) seen.push_back(l.substr(0, l.rfind(' ')));
  EXPECT_EQ(seen, expected);
}

TEST_F(ScreenInputTest, GrabShowsAnotherProgramsWindowOverTheTodayScreen) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    ASSERT_TRUE(UseScreen(s));
    const COLORREF colour = RGB(200, 20, 120);
    int x = s.width / 4, y = s.height / 4, w = s.width / 2, h = s.height / 3;
    ASSERT_TRUE(OpenProbe(x, y, w, h, colour));
    today_screen::Image shot;
    ASSERT_TRUE(handheld_screen::Grab(&shot));
    shot.Save(s.width > 240 ? L"screen_grab_large" : L"screen_grab_small");
    ASSERT_EQ(shot.width, s.width);
    ASSERT_EQ(shot.height, s.height);
    // The probe's window, edge to edge, and the Today screen around it.
    const int inside[][2] = {{x, y}, {x + w - 1, y + h - 1}, {x + w / 2, y + h / 2}};
    for (const auto& p : inside) EXPECT_EQ(shot.At(p[0], p[1]), colour) << p[0] << "," << p[1];
    const int outside[][2] = {{x - 1, y}, {x + w, y + h - 1}, {x, y + h}, {5, s.height - 5}};
    for (const auto& p : outside)
      EXPECT_EQ(shot.At(p[0], p[1]), today_screen::Watermark(p[0], p[1])) << p[0] << "," << p[1];
  }
}

}  // namespace
