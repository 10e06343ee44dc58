// Runs editor_probe on the handheld's screen and works its editor as a
// person would: real taps and keys on the controls' places, the screen
// grabbed as shown, and the probe's log of its records once it has ended.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/today_screen.h"

struct EditorScreen {
  const wchar_t* setting;
  int width, height;
};
extern const EditorScreen kEditorScreens[2];

// Each screen size is a suite of its own (Small/..., Large/...), so that
// the tests of one size run together on one start of the screen.
#define INSTANTIATE_EDITOR_TESTS(fixture)                                              \
  INSTANTIATE_TEST_SUITE_P(Small, fixture, ::testing::Values(kEditorScreens[0]), \
                           [](const ::testing::TestParamInfo<EditorScreen>&) { return "240x320"; }); \
  INSTANTIATE_TEST_SUITE_P(Large, fixture, ::testing::Values(kEditorScreens[1]), \
                           [](const ::testing::TestParamInfo<EditorScreen>&) { return "480x640"; })

class EditorTest : public ::testing::TestWithParam<EditorScreen> {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void TearDownTestSuite();

  const EditorScreen& screen() const { return GetParam(); }
  // Starts the probe with these arguments and waits for its dialog.
  bool Open(const std::wstring& args);
  // Waits for the probe to end; its log lines.
  std::vector<std::string> Finish();

  HWND Control(int id) const { return GetDlgItem(dialog_, id); }
  RECT Place(int id) const;  // screen pixels
  void TapControl(int id);
  // A tap on the upper or lower half of an up-down control.
  void TapArrow(int id, bool up, int times = 1);
  std::wstring Text(int id) const;
  LRESULT Ask(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  bool Visible(int id) const;
  // Polls until the control's text is `expected` (input is handled by the
  // probe on its own time); the text last seen.
  std::wstring WaitForText(int id, const std::wstring& expected) const;
  // Grabs the whole screen, saves it as shots\NAME_small or _large.
  today_screen::Image Shot(const wchar_t* name);
  // Every visible control lies inside the dialog, the dialog on the screen
  // and clear of the taskbar, and each control is big enough to tap.
  void ExpectReachable();

  HWND dialog_ = nullptr;
  HANDLE probe_ = nullptr;
};

std::string Hex(const std::wstring& text);  // as the probe logs texts
