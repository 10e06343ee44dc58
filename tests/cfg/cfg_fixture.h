// The real Cfg.exe on the handheld's screen, with a fresh settings key and
// hardware around each test, and what a test reads back: settings values,
// the Today item, the settings-changed event and screenshots.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "tests/cfg/cfg_driver.h"
#include "tests/support/today_screen.h"

namespace cfg_test {

struct Screen {
  const wchar_t* setting;
  int width, height;
};
extern const Screen kSmall, kLarge;

const wchar_t kTodayItemKey[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora";

// A settings value, or `missing` when it is absent or not a DWORD.
DWORD Setting(const wchar_t* name, DWORD missing = 0xDEADBEEF);
std::wstring SettingText(const wchar_t* name);
DWORD TodayValue(const wchar_t* name, DWORD missing = 0xDEADBEEF);
std::wstring TodayText(const wchar_t* name);
// Every value of the settings key as "name=type:data" lines, sorted.
std::wstring SettingsDump();

class CfgTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override;
  void TearDown() override;

  const Screen& screen() const { return GetParam(); }
  int scale() const { return screen().width > 320 ? 2 : 1; }
  // Starts Cfg and waits for its sheet; fails the test when it does not come.
  cfg_driver::Cfg& StartCfg();
  // Ends it with a tap on "Отмена" and expects exit code 0.
  void CancelCfg();
  bool EventSet() const;
  void ResetEvent() const;
  // The whole screen saved as shots\NAME_small.png (or _large).
  today_screen::Image Shot(const std::string& name) const;

  std::unique_ptr<cfg_driver::Cfg> cfg_;
  HANDLE event_ = nullptr;  // held, so a signal outlives Cfg's own handle
};

}  // namespace cfg_test
