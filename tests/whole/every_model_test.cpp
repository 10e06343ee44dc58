// Every handheld model the presets name, end to end: a new handheld of the
// model, its preset applied by the configuration program as a person applies
// it (Cfg.exe started, closed with OK), then the level changed each way a
// user changes it -- levelcmd, a tap on the Today bar, the popup's arrow
// keys -- on battery and on external power, as that model's panel shows it.
// And a profile meant for another model leaves the panel as it was.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "cfg/device_presets.h"
#include "cfg/oem_name.h"
#include "cfg_runs.h"
#include "deliverable_runs.h"
#include "engine/device_profile.h"
#include "preset_apply.h"
#include "tests/cfg/cfg_driver.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"
#include "whole_fixture.h"

using namespace whole;

namespace {

// The Today bar without skin: its ends at these client x, its middle at y.
const int kBarLeftX = 25, kBarRightX = 234, kBarY = 10;

std::string Narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
  return s;
}

// The access fields and range of a profile and of a preset record as one
// line each: method|battery code|power code|addend|min|max|step|root|
// battery name|power name|branch.
std::string Fields(DWORD method, DWORD battery, DWORD power, DWORD addend, DWORD min, DWORD max,
                   DWORD step, DWORD root, const wchar_t* batteryName, const wchar_t* powerName,
                   const wchar_t* branch) {
  char numbers[160];
  snprintf(numbers, sizeof(numbers), "%lu|%#lx|%#lx|%#lx|%lu|%lu|%lu|%lu|", method, battery, power,
           addend, min, max, step, root);
  return numbers + Narrow(batteryName) + "|" + Narrow(powerName) + "|" + Narrow(branch);
}
std::string Fields(const DeviceProfile& p) {
  return Fields(p.method, p.batteryIoCode, p.powerIoCode, p.powerAddend, p.minLevel, p.maxLevel,
                p.step, p.rootKey, p.batteryValueName, p.powerValueName, p.keyPath);
}
std::string Fields(const DevicePreset& p) {
  return Fields(p.method, p.batteryIoCode, p.powerIoCode, p.powerAddend, p.minLevel, p.maxLevel,
                p.step, p.rootKey, p.batteryValueName, p.powerValueName, p.keyPath);
}

// The Today screen with Lumora drawn without skin, and a popup that stays
// open until closed, for all models in turn.
class EveryModel : public ::testing::Test {
 protected:
  void SetUp() override {
    handheld::Device(L"reset");
    FreshSettings();
    ASSERT_TRUE(ShowLumora(L"/refresh 0"));
  }
  void TearDown() override {
    today_screen::Stop();
    handheld::ClearSettings();
    handheld::Device(L"reset");
  }
  // The level the product reads on this handheld now, with the saved profile.
  static DWORD ReadLevel() {
    DeviceProfile profile;
    profile.Load();
    DWORD level = 0;
    profile.GetLevel(&level);
    return level;
  }
};

// Milliseconds spent per kind of step, for the table's time report.
struct Spent {
  DWORD device = 0, apply = 0, popup = 0, levelcmd = 0, taps = 0;
};
struct Timed {
  explicit Timed(DWORD* into) : into_(into), start_(GetTickCount()) {}
  ~Timed() { *into_ += GetTickCount() - start_; }
  DWORD* into_;
  DWORD start_;
};

DWORD Up(DWORD level, const DevicePreset& p) {
  return level + p.step > static_cast<DWORD>(p.maxLevel) ? p.maxLevel : level + p.step;
}

}  // namespace

TEST_F(EveryModel, ItsPresetMovesItsPanelByEveryDeliverableOnBatteryAndExternalPower) {
  DWORD start = GetTickCount();
  Spent spent;
  for (int n = 1; n <= kNamedPresetCount; ++n) {
    const DevicePreset& p = kDevicePresets[n];
    std::string name = Narrow(p.pattern);
    SCOPED_TRACE(name);
    HWND item = nullptr;
    {
      Timed t(&spent.device);
      ASSERT_TRUE(handheld::Device(std::wstring(L"model=\"") + p.pattern + L"\""));
    }
    ReadOemName();
    ASSERT_EQ(n, FindPreset(OemName)) << "the model's OEM name selects its preset";
    {
      Timed t(&spent.apply);
      FreshSettings();
      ASSERT_TRUE(ApplyWithCfg());
      today_screen::Refresh();  // the item reloads the applied profile
      item = today_screen::Item(0);
      ASSERT_NE(nullptr, item);
    }
    DeviceProfile saved;
    saved.Load();
    ASSERT_EQ(Fields(p), Fields(saved)) << "Cfg saved the model's preset";
    DWORD panel = handheld::PanelLevel();
    EXPECT_GE(panel, static_cast<DWORD>(p.minLevel));
    EXPECT_LE(panel, static_cast<DWORD>(p.maxLevel));
    EXPECT_EQ(panel, ReadLevel()) << "a new handheld's level values agree with its panel";
    for (const wchar_t* power : {L"battery", L"external"}) {
      SCOPED_TRACE(Narrow(power));
      {
        Timed t(&spent.device);
        ASSERT_TRUE(handheld::Device(std::wstring(L"power=") + power));
      }
      DWORD level = ReadLevel();
      DWORD up = Up(level, p);
      ASSERT_NE(level, up);
      {
        Timed t(&spent.popup);
        EXPECT_EQ(up, PopupKey(L"right", up)) << "the popup's right arrow";
      }
      {
        Timed t(&spent.levelcmd);
        Ending lowered = RunLevelcmd(L"-");
        EXPECT_EQ(up, lowered.code) << "levelcmd - ends with the level it found";
        EXPECT_EQ(level, handheld::WaitForPanel(level)) << "levelcmd -";
        Ending raised = RunLevelcmd(L"+");
        EXPECT_EQ(level, raised.code) << "levelcmd + ends with the level it found";
        EXPECT_EQ(up, handheld::WaitForPanel(up)) << "levelcmd +";
      }
      Timed t(&spent.taps);
      today_screen::Tap(item, kBarRightX, kBarY);
      EXPECT_EQ(static_cast<DWORD>(p.maxLevel), handheld::WaitForPanel(p.maxLevel))
          << "a tap at the Today bar's right end";
      today_screen::Tap(item, kBarLeftX, kBarY);
      EXPECT_EQ(static_cast<DWORD>(p.minLevel), handheld::WaitForPanel(p.minLevel))
          << "a tap at the Today bar's left end";
    }
    today_screen::Image shot;
    if (n == 5 && today_screen::Grab(item, &shot)) shot.Save(L"model_asus_p527_today_min");
  }
  printf("every model: %d models in %lu ms: new handhelds and power switches %lu, applies %lu, "
         "popups %lu, levelcmd %lu, taps %lu\n",
         kNamedPresetCount, GetTickCount() - start, spent.device, spent.apply, spent.popup,
         spent.levelcmd, spent.taps);
}

// A profile meant for another model, applied on a new handheld: neither
// levelcmd nor a tap on the Today bar changes the panel.
TEST_F(EveryModel, AProfileOfAnotherModelLeavesThePanelAlone) {
  const struct {
    const wchar_t* model;
    int preset;
    const wchar_t* power;
    const char* why;
  } cases[] = {
      {L"ASUS P7", 0, L"battery", "the fallback's branch is not the one the driver reads"},
      {L"ASUS P7", 3, L"battery", "no display escape on a P7x"},
      {L"ASUS P5", 9, L"external", "the P5x's branch, but no BKL1: and no listening driver"},
      {L"MIO", 25, L"battery", "the stream driver takes only its own code and scale"},
      {L"IPAQ", 22, L"battery", "the iPAQ keeps its level in its vendor library"},
      {L"XDA", 33, L"battery", "another value name and other control codes"},
      {L"ASUS A69", 7, L"external", "without the addend on external power"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.model) + " with preset " + std::to_string(c.preset) + ": " + c.why);
    ASSERT_TRUE(handheld::Device(std::wstring(L"model=\"") + c.model + L"\" power=" + c.power));
    DWORD panel = handheld::PanelLevel();
    ASSERT_EQ(c.preset, SavePresetProfile(c.preset));
    today_screen::Refresh();
    RunLevelcmd(L"+");
    today_screen::Tap(today_screen::Item(0), kBarRightX, kBarY);
    Sleep(200);  // the platform driver takes what it takes at once
    EXPECT_EQ(panel, handheld::PanelLevel());
  }
}

namespace {

// What hwctl prints for the arguments.
std::string DeviceOutput(const std::wstring& args) {
  SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &sa, 0)) return "";
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  std::wstring line = L"\"C:\\windows\\hwctl.exe\" " + args;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = si.hStdError = write;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION pi = {};
  BOOL started = CreateProcessW(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                &si, &pi);
  CloseHandle(write);
  std::string out;
  char buffer[512];
  DWORD got = 0;
  while (started && out.size() < 65536 && ReadFile(read, buffer, sizeof(buffer), &got, nullptr) && got)
    for (DWORD i = 0; i < got; ++i)
      if (buffer[i] != '\r') out += buffer[i];  // its text-mode line ends
  CloseHandle(read);
  if (started) {
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  return out;
}

}  // namespace

TEST(HandheldModels, ListsTheThirtyNineNamesAndRefusesOthers) {
  std::string expected;
  for (int n = 1; n <= kNamedPresetCount; ++n) {
    const wchar_t* w = kDevicePresets[n].pattern;
    char utf8[64];
    int bytes = WideCharToMultiByte(CP_UTF8, 0, w, -1, utf8, sizeof(utf8), nullptr, nullptr);
    expected += std::string(utf8, bytes > 0 ? bytes - 1 : 0) + "\n";
  }
  EXPECT_EQ(expected, DeviceOutput(L"model=list"));
  EXPECT_FALSE(handheld::Device(L"model=\"ASUS P9\""));
  EXPECT_FALSE(handheld::Device(L"model=X7500")) << "the Latin X is another name";
  EXPECT_TRUE(handheld::Device(L"model=\"asus p527\"")) << "any case";
  EXPECT_NE(std::string::npos, DeviceOutput(L"").find("oem: ASUS P527 Pocket PC"));
  handheld::Device(L"reset");
}

// The platform's level values hold the panel's level from the start, so a
// reader finds the level a person sees; a generic handheld's too.
TEST(NewHandheld, ItsLevelValuesAgreeWithItsPanel) {
  ASSERT_TRUE(handheld::Device(L"reset"));
  DWORD battery = 0, power = 0;
  const wchar_t kBranch[] = L"ControlPanel\\BackLight";
  EXPECT_TRUE(handheld::GetDword(HKEY_CURRENT_USER, kBranch, L"Brightness", &battery));
  EXPECT_TRUE(handheld::GetDword(HKEY_CURRENT_USER, kBranch, L"ACBrightness", &power));
  EXPECT_EQ(handheld::PanelLevel(), battery);
  EXPECT_EQ(handheld::PanelLevel(), power);
  // A model reached by a branch under a key the system keeps only while it
  // runs: its platform makes the branch, and the engine writes there.
  ASSERT_TRUE(handheld::Device(L"model=\"ASUS A69\""));
  const wchar_t kDeviceMap[] = L"HARDWARE\\DEVICEMAP\\BACKLIGHT";
  EXPECT_TRUE(handheld::GetDword(HKEY_LOCAL_MACHINE, kDeviceMap, L"BacklightIntensity", &battery));
  EXPECT_EQ(handheld::PanelLevel(), battery);
  handheld::ClearSettings();
  ASSERT_EQ(8, SavePresetProfile(8));  // the A69's own record
  DeviceProfile profile;
  profile.Load();
  EXPECT_EQ(1, profile.SetLevel(200));
  EXPECT_EQ(200u, handheld::WaitForPanel(200));
  handheld::ClearSettings();
  handheld::Device(L"reset");
}
