// The level on battery with power-source switching, as a person sees it
// with Lumora on the Today screen of an Acer: the level levelcmd, the
// popup or the torch set stays through the item's refresh queries, turning
// switching on in Cfg keeps the level the handheld has, the cord in applies
// the level for external power and the cord out brings the battery level
// back. Judged by the level value the platform driver reads after every
// query, the panel, the driver's record and the remembered level.
#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "cfg_runs.h"
#include "deliverable_runs.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"
#include "whole_fixture.h"

using namespace whole;

namespace {

const wchar_t kBranch[] = L"ControlPanel\\BackLight";
const wchar_t kBatteryValue[] = L"BacklightLuminanceLevel";
const wchar_t kTorchClass[] = L"LumoraTorch";
const DWORD kAcerMax = 21;
const DWORD kPowerLevel = 9;
const DWORD kSwitchingOff = 1025;  // above Max

DWORD BatteryValue() {
  DWORD v = 0xDEADBEEF;
  handheld::GetDword(HKEY_CURRENT_USER, kBranch, kBatteryValue, &v);
  return v;
}

bool Remembered(DWORD* level) {
  return handheld::GetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Prv", level);
}

// The platform driver's record of the levels it took since `from`, in order.
std::vector<DWORD> DriverLevelsSince(size_t from) {
  std::vector<std::wstring> calls = handheld::Calls();
  std::vector<DWORD> levels;
  const std::wstring taken = L"BackLightChangeEvent ";
  for (size_t i = from; i < calls.size(); ++i)
    if (calls[i].compare(0, taken.size(), taken) == 0)
      levels.push_back(std::wcstoul(calls[i].c_str() + calls[i].rfind(L'=') + 1, nullptr, 10));
  return levels;
}

// Refresh rounds of the Today screen, as its timer sends them: after each,
// the level stays; then the panel shows it, and once the driver took it
// (a take of the level before may still be on its way at `mark`), it took
// no other.
::testing::AssertionResult Holds(DWORD level, size_t mark) {
  for (int round = 0; round < 5; ++round) {
    today_screen::Refresh();
    DWORD stored = BatteryValue();
    if (stored != level)
      return ::testing::AssertionFailure() << "refresh query " << round << " set " << stored;
  }
  DWORD panel = handheld::WaitForPanel(level);
  if (panel != level) return ::testing::AssertionFailure() << "the panel shows " << panel;
  std::vector<DWORD> levels = DriverLevelsSince(mark);
  bool taken = false;
  for (DWORD took : levels) {
    if (took == level) taken = true;
    else if (taken) return ::testing::AssertionFailure() << "the driver took " << took << " after " << level;
  }
  return ::testing::AssertionSuccess();
}

size_t Mark() { return handheld::Calls().size(); }

void SetPowerLevel(DWORD powerLevel) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Pwr", powerLevel);
  SignalSettingsChanged();
  today_screen::Refresh();
}

// With switching on: `battery` is remembered; the cord in brings the level
// for external power, the cord out `battery` again.
::testing::AssertionResult RemembersAndFollowsTheCord(DWORD battery) {
  DWORD remembered = 0;
  if (!Remembered(&remembered) || remembered != battery)
    return ::testing::AssertionFailure() << "remembered " << remembered;
  if (!handheld::Device(L"power=external")) return ::testing::AssertionFailure() << "no cord";
  today_screen::Refresh();
  DWORD panel = handheld::WaitForPanel(kPowerLevel);
  if (panel != kPowerLevel)
    return ::testing::AssertionFailure() << "on external power the panel shows " << panel;
  if (!handheld::Device(L"power=battery")) return ::testing::AssertionFailure() << "no battery";
  return Holds(battery, Mark()) << " (the cord pulled)";
}

class PowerSwitching : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(handheld::Device(L"reset"));
    ASSERT_TRUE(handheld::Device(L"model=ACER"));
    FreshSettings();
    ASSERT_TRUE(ShowLumora(L"/refresh 0"));
    ASSERT_TRUE(ApplyWithCfg());  // the Acer preset, switching off
    today_screen::Refresh();
  }
  void TearDown() override {
    today_screen::Stop();
    handheld::ClearSettings();
    handheld::Device(L"reset");
  }
  // The Today item as the screen shows it.
  static std::vector<uint32_t> ItemPixels() {
    today_screen::Image shot;
    today_screen::Grab(today_screen::Item(0), &shot);
    return shot.pixels;
  }
  static void Shot(const wchar_t* name) {
    today_screen::Image shot;
    if (handheld_screen::Grab(&shot)) shot.Save(name);
  }
};

}  // namespace

// Every deliverable that sets a level on battery leaves it to the item,
// which follows the remembered level as it is stored now.
TEST_F(PowerSwitching, ALevelSetOnBatteryByAnyDeliverableStays) {
  for (DWORD powerLevel : {kPowerLevel, kSwitchingOff}) {
    bool switching = powerLevel == kPowerLevel;
    SCOPED_TRACE(switching ? "switching on" : "switching off");
    SetPowerLevel(powerLevel);
    size_t mark = Mark();
    ASSERT_TRUE(RunLevelcmd(L"8").outcome == Outcome::Ended);
    EXPECT_TRUE(Holds(8, mark)) << "levelcmd 8";

    mark = Mark();
    EXPECT_EQ(8u, RunLevelcmd(L"-").code) << "levelcmd - ends with the level it found";
    EXPECT_TRUE(Holds(7, mark)) << "levelcmd -";

    mark = Mark();
    EXPECT_EQ(6u, PopupKey(L"left", 6)) << "the popup's left arrow";
    EXPECT_TRUE(Holds(6, mark)) << "the popup's left arrow";
    std::vector<uint32_t> atSix = ItemPixels();
    ASSERT_FALSE(atSix.empty()) << "the item could not be grabbed";

    mark = Mark();
    HANDLE torch = handheld_screen::Start(std::wstring(handheld::kInstallFolder) + L"torch.exe", L"");
    ASSERT_TRUE(torch);
    EXPECT_TRUE(handheld_screen::WaitFor(kTorchClass));
    EXPECT_TRUE(Holds(kAcerMax, mark)) << "while the torch shows";
    Shot(switching ? L"switching_torch_on" : L"switching_off_torch_on");
    mark = Mark();
    handheld_screen::Tap(120, 160);
    EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(torch, 10000));
    CloseHandle(torch);
    EXPECT_TRUE(Holds(6, mark)) << "after the torch";
    EXPECT_TRUE(ItemPixels() == atSix) << "the item shows the level the torch put back";
    Shot(switching ? L"switching_after_torch" : L"switching_off_after_torch");

    if (switching) {
      EXPECT_TRUE(RemembersAndFollowsTheCord(6));
      FreshSettings();  // switching off again, nothing remembered
      ASSERT_TRUE(ApplyWithCfg());
      today_screen::Refresh();
    } else {
      DWORD remembered = 0;
      EXPECT_FALSE(Remembered(&remembered)) << "remembered " << remembered << " with switching off";
    }
  }
}

// Switching turned on in Cfg as a person does, on battery with no level
// remembered yet: the level the handheld has is kept and remembered.
TEST_F(PowerSwitching, TurningItOnInCfgKeepsTheLevelTheHandheldHas) {
  ASSERT_TRUE(RunLevelcmd(L"8").outcome == Outcome::Ended);
  ASSERT_TRUE(Holds(8, Mark()));
  DWORD remembered = 0;
  ASSERT_FALSE(Remembered(&remembered)) << "nothing is remembered with switching off";
  std::vector<uint32_t> before = ItemPixels();
  ASSERT_FALSE(before.empty()) << "the item could not be grabbed";
  size_t mark = Mark();
  ASSERT_TRUE(ApplyWithCfg(kPowerLevel));
  EXPECT_EQ(kPowerLevel, [] {
    DWORD v = 0;
    handheld::GetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Pwr", &v);
    return v;
  }()) << "Cfg saved the level for external power";
  EXPECT_TRUE(Holds(8, mark)) << "the apply darkened the screen";
  EXPECT_TRUE(ItemPixels() == before) << "the item shows another level after the apply";
  Shot(L"switching_turned_on_in_cfg");
  EXPECT_TRUE(RemembersAndFollowsTheCord(8));
}
