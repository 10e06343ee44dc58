// levelcmd run as a process on the handheld, with a profile whose level is
// a registry value the test reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/handheld.h"

using namespace handheld;

namespace {

const wchar_t kLevelKey[] = L"Software\\LumoraTest\\Level";
const DWORD kNone = 0xDEADBEEF;  // no level stored: the read delivers 0

void StoreProfile(DWORD minLevel, DWORD maxLevel, DWORD step, DWORD powerLevel = 1025) {
  ClearSettings();
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", 0);  // RegistryOnly
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Key", 0);  // HKEY_CURRENT_USER
  SetText(HKEY_LOCAL_MACHINE, kSettings, L"Cpl", kLevelKey);
  SetText(HKEY_LOCAL_MACHINE, kSettings, L"RNB", L"Bat");
  SetText(HKEY_LOCAL_MACHINE, kSettings, L"RNP", L"Ext");
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Min", minLevel);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Max", maxLevel);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Stp", step);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pwr", powerLevel);
}

void StoreLevel(const wchar_t* name, DWORD level) {
  DeleteTree(HKEY_CURRENT_USER, kLevelKey);
  if (level != kNone) SetDword(HKEY_CURRENT_USER, kLevelKey, name, level);
}

// The handheld's backlight driver reads the test's branch, so its record
// shows the level the event announced.
bool DriverReadsLevelKey() {
  return Device(std::wstring(L"driver-key=") + kLevelKey + L" driver-battery=Bat driver-power=Ext");
}

// Runs levelcmd and waits for the driver to take the level it announced;
// answers the exit code and the driver's line (empty when none came).
long RunAndWaitForDriver(const wchar_t* args, std::wstring* driverLine) {
  size_t before = Calls().size();
  long exitCode = RunInstalled(L"levelcmd.exe", args);
  driverLine->clear();
  for (int waited = 0; waited < 3000; waited += 20) {
    std::vector<std::wstring> calls = Calls();
    for (size_t i = before; i < calls.size(); ++i)
      if (calls[i].rfind(L"BackLightChangeEvent", 0) == 0) *driverLine = calls[i];
    if (!driverLine->empty()) break;
    Sleep(20);
  }
  return exitCode;
}

std::wstring Announced(const wchar_t* name, DWORD level) {
  return std::wstring(L"BackLightChangeEvent HKCU\\") + kLevelKey + L"\\" + name + L"=" +
         std::to_wstring(level);
}

DWORD Level(const wchar_t* name) {
  DWORD v = kNone;
  GetDword(HKEY_CURRENT_USER, kLevelKey, name, &v);
  return v;
}

}  // namespace

// Each row: the command line after the program's path, the profile's
// range, the level before, the level written. The exit code is always the
// level before (0 when none could be read).
TEST(LevelcmdProcess, GrammarWritesLevelAndExitsWithLevelBefore) {
  Fresh fresh;
  ASSERT_TRUE(DriverReadsLevelKey());
  const struct {
    const wchar_t* args;
    DWORD minLevel, maxLevel, step;
    DWORD before, written;
  } cases[] = {
      {L"", 1, 7, 1, 4, 4},
      {L"+", 1, 7, 1, 6, 7},
      {L"+", 1, 7, 1, 7, 7},
      {L"+", 1, 10, 3, 6, 9},
      {L"-", 1, 7, 1, 2, 1},
      {L"-", 1, 7, 1, 1, 1},
      {L"-3", 1, 7, 1, 5, 4},
      {L"+-", 1, 7, 1, 5, 4},
      {L"m", 1, 7, 1, 3, 7},
      {L"max", 1, 7, 1, 4, 1},
      {L"m", 6, 255, 1, 124, 255},
      {L"m", 6, 255, 1, 125, 6},
      {L"12", 1, 7, 1, 3, 12},
      {L"abc", 1, 7, 1, 3, 3},
      {L"\"  5x\"", 1, 7, 1, 2, 5},
      {L"\"1 7\"", 1, 7, 1, 4, 1},  // one quoted argument
      {L"1 7", 1, 7, 1, 1, 7},
      {L"1 7", 1, 7, 1, 7, 1},
      {L"1 7", 1, 7, 1, 3, 7},
      {L"\"1\" \"7\"", 1, 7, 1, 3, 7},
      {L"7 4 1", 1, 7, 1, 7, 4},
      {L"7 4 1", 1, 7, 1, 4, 1},
      {L"7 4 1", 1, 7, 1, 1, 7},
      {L"7 4 1", 1, 7, 1, 9, 7},
      {L"5 5 3", 1, 7, 1, 5, 3},
      {L"5 5 3", 1, 7, 1, 3, 5},
      {L"1    4\t7", 1, 7, 1, 4, 7},
      // Nothing stored: the level before is 0, and the forms work from 0.
      {L"+", 1, 7, 1, kNone, 1},
      {L"m", 1, 7, 1, kNone, 7},
      {L"", 1, 7, 1, kNone, 0},
      {L"1 7", 1, 7, 1, kNone, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "levelcmd " << c.args << " at " << c.before << " in "
                                    << c.minLevel << ".." << c.maxLevel << " step " << c.step);
    StoreProfile(c.minLevel, c.maxLevel, c.step);
    StoreLevel(L"Bat", c.before);
    std::wstring driver;
    long exitCode = RunAndWaitForDriver(c.args, &driver);
    EXPECT_EQ(static_cast<long>(c.before == kNone ? 0 : c.before), exitCode);
    EXPECT_EQ(c.written, Level(L"Bat"));
    EXPECT_EQ(kNone, Level(L"Ext"));
    EXPECT_EQ(Announced(L"Bat", c.written), driver) << "written, then the event set";
  }
}

// Levels that do not fit a signed exit code still come back as its bits.
TEST(LevelcmdProcess, ListOfNegativeNumbersWritesThemUnsigned) {
  Fresh fresh;
  ASSERT_TRUE(DriverReadsLevelKey());
  StoreProfile(1, 7, 1);
  StoreLevel(L"Bat", 2);
  std::wstring driver;
  EXPECT_EQ(2, RunAndWaitForDriver(L"1 -3", &driver));
  EXPECT_EQ(0xFFFFFFFDu, Level(L"Bat"));
  EXPECT_EQ(static_cast<long>(0xFFFFFFFDu), RunAndWaitForDriver(L"1 -3", &driver));
  EXPECT_EQ(1u, Level(L"Bat"));
}

// Writing the level again on battery remembers it when switching is on.
TEST(LevelcmdProcess, NoArgumentOnBatteryStoresPrvWithSwitchingOn) {
  Fresh fresh;
  ASSERT_TRUE(DriverReadsLevelKey());
  StoreProfile(1, 7, 1, 5);
  StoreLevel(L"Bat", 4);
  std::wstring driver;
  EXPECT_EQ(4, RunAndWaitForDriver(L"", &driver));
  DWORD prv = 0;
  EXPECT_TRUE(GetDword(HKEY_LOCAL_MACHINE, kSettings, L"Prv", &prv));
  EXPECT_EQ(4u, prv);

  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pwr", 1025);
  EXPECT_EQ(4, RunAndWaitForDriver(L"-", &driver));
  EXPECT_EQ(3u, Level(L"Bat"));
  EXPECT_TRUE(GetDword(HKEY_LOCAL_MACHINE, kSettings, L"Prv", &prv));
  EXPECT_EQ(4u, prv) << "switching off: nothing remembered";
}

TEST(LevelcmdProcess, ExternalPowerStepsTheExternalLevel) {
  Fresh fresh;
  ASSERT_TRUE(Device(L"power=external"));
  ASSERT_TRUE(DriverReadsLevelKey());
  StoreProfile(1, 7, 1, 5);
  StoreLevel(L"Ext", 5);
  SetDword(HKEY_CURRENT_USER, kLevelKey, L"Bat", 2);
  std::wstring driver;
  EXPECT_EQ(5, RunAndWaitForDriver(L"-", &driver));
  EXPECT_EQ(Announced(L"Ext", 4), driver);
  EXPECT_EQ(4u, Level(L"Ext"));
  EXPECT_EQ(2u, Level(L"Bat"));
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, kSettings, L"Prv"));
}

TEST(LevelcmdProcess, WithoutSettingsKeyRunsOnDefaults) {
  Fresh fresh;
  // The defaults (method 3, no branch) reach no level: read 0, write nothing.
  EXPECT_EQ(0, RunInstalled(L"levelcmd.exe", L"+"));
  EXPECT_EQ(std::vector<std::wstring>{}, Calls());
}

// The register method, end to end: read the remembered level, step, write
// the register, remember the new level.
TEST(LevelcmdProcess, StepsThePwmRegister) {
  Fresh fresh;
  ClearSettings();
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", 100);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_BAT", 3);
  EXPECT_EQ(3, RunInstalled(L"levelcmd.exe", L"+"));
  EXPECT_EQ((std::vector<std::wstring>{L"MmMapIoSpace address=0x40B00014 bytes=4 cached=0",
                                       L"MmUnmapIoSpace bytes=4 register=0x40B00014 value=4"}),
            Calls());
  EXPECT_EQ(4u, PanelLevel());
  DWORD v = 0;
  EXPECT_TRUE(GetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_BAT", &v));
  EXPECT_EQ(4u, v);
}

// The vendor library, end to end: bound at load, the battery functions on
// battery, released when the program ends.
TEST(LevelcmdProcess, StepsThroughTheVendorLibrary) {
  Fresh fresh;
  ClearSettings();
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", 2);
  EXPECT_EQ(5, RunInstalled(L"levelcmd.exe", L"-"));  // the handheld starts at 5
  EXPECT_EQ((std::vector<std::wstring>{L"iPAQGetOnBatteryBrightnessLevel -> 5",
                                       L"iPAQSetOnBatteryBrightnessLevel 4"}),
            Calls());
  EXPECT_EQ(4u, PanelLevel());
  ASSERT_TRUE(Device(L"ipaq=off"));
  EXPECT_EQ(0, RunInstalled(L"levelcmd.exe", L"-"));
}
