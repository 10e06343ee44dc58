// The handheld's resolution is the device's for its screen: 96 dpi and a
// QVGA's metrics on 240x320, 192 dpi and a VGA's (twice as large) on
// 480x640, for the shell and every program started on the screen, and back
// again with the next screen of the other size.
#include <gtest/gtest.h>

#include <stdio.h>

#include <map>
#include <string>

#include "tests/simulator/today_test_item.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/today_screen.h"

namespace {

const wchar_t kItemKey[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Metrics";

std::map<std::string, int> ReadMetrics(const std::wstring& log) {
  std::map<std::string, int> metrics;
  FILE* f = _wfopen(log.c_str(), L"rt");
  if (!f) return metrics;
  char name[32];
  int value = 0;
  for (int i = 0; i < 32 && fscanf(f, "%31s %d", name, &value) == 2; ++i) metrics[name] = value;
  fclose(f);
  return metrics;
}

// The resolution the shell's own process found, from the item it loaded.
int ShellDpi() {
  int dpi = 0;
  for (const std::wstring& line : handheld::ReadWideLines(kTodayTestItemLog))
    swscanf(line.c_str(), L"Metrics dpi %d", &dpi);
  return dpi;
}

class ScreenMetricsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    today_screen::Stop();
    handheld::Device(L"reset");
    handheld::SetText(HKEY_LOCAL_MACHINE, kItemKey, L"DLL", handheld::TestFolder() + L"today_test_item.dll");
    handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Enabled", 1);
    handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Type", 4);
    log_ = handheld::TestFolder() + L"metrics_probe.log";
  }
  void TearDown() override {
    today_screen::Stop();
    handheld::DeleteTree(HKEY_LOCAL_MACHINE, kItemKey);
    handheld::Device(L"reset");
  }

  // What a program finds: on the screen, or started while none runs.
  std::map<std::string, int> Probe(bool onScreen) {
    DeleteFileW(log_.c_str());
    std::wstring probe = handheld::TestFolder() + L"metrics_probe.exe";
    std::wstring args = L"\"" + log_ + L"\"";
    long rc = onScreen ? today_screen::RunOnScreen(probe, args) : handheld::Run(probe, args);
    EXPECT_EQ(rc, 0);
    return ReadMetrics(log_);
  }

  std::wstring log_;
};

TEST_F(ScreenMetricsTest, EachScreenSizeGivesTheDevicesResolutionAndMetrics) {
  const struct {
    const wchar_t* screen;
    int dpi, scrollBar;  // 12 pixels at 96 dpi (see screen_metrics.cpp)
  } sizes[] = {{L"screen=240x320", 96, 12}, {L"screen=480x640", 192, 24}, {L"screen=240x320", 96, 12}};
  std::map<std::string, int> small;
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.screen);
    ASSERT_TRUE(handheld::Device(size.screen));
    DeleteFileW(kTodayTestItemLog);
    ASSERT_TRUE(today_screen::Start());
    EXPECT_EQ(ShellDpi(), size.dpi);
    std::map<std::string, int> m = Probe(true);
    EXPECT_EQ(m["dpi"], size.dpi);
    EXPECT_EQ(m["scroll-width"], size.scrollBar);
    EXPECT_EQ(m["scroll-height"], size.scrollBar);
    if (size.dpi == 96) {
      if (small.empty()) small = m;
      EXPECT_EQ(m, small);  // back to the same after the large screen
      continue;
    }
    // Everything the platform sizes from the resolution is twice as large
    // (Wine rounds each to a pixel either way).
    for (const char* name : {"caption", "menu", "check-box", "system-font", "capitals"}) {
      EXPECT_GT(small[name], 0) << name;
      EXPECT_NEAR(m[name], 2 * small[name], 2) << name;
    }
  }
}

// A program started while no screen runs (a test program hosting windows of
// its own) gets a QVGA's metrics, whatever size the last screen had.
TEST_F(ScreenMetricsTest, WithoutAScreenTheHandheldRestsAtAQvgasMetrics) {
  ASSERT_TRUE(handheld::Device(L"screen=480x640"));
  ASSERT_TRUE(today_screen::Start());
  EXPECT_EQ(Probe(true)["dpi"], 192);
  today_screen::Stop();
  std::map<std::string, int> m = Probe(false);
  EXPECT_EQ(m["dpi"], 96);
  EXPECT_EQ(m["scroll-width"], 12);
}

}  // namespace
