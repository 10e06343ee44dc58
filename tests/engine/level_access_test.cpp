// Level access judged by what reaches the handheld: the recorded hardware
// calls, the registry values the platform driver reads, the remembered
// levels in the settings key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device_profile.h"
#include "engine/power_source.h"
#include "engine_fixture.h"
#include "tests/support/handheld.h"

using namespace handheld;
using namespace enginetest;
using Record = std::vector<std::wstring>;

namespace {

const wchar_t kOpen[] = L"CreateFile BKL1: access=0xC0000000 share=0x3 creation=3";
const wchar_t kOpenMissing[] =
    L"CreateFile BKL1: access=0xC0000000 share=0x3 creation=3 -> missing";
const wchar_t kClose[] = L"CloseHandle BKL1:";

DWORD Stored(HKEY root, const wchar_t* path, const wchar_t* name) {
  DWORD v = 0xDEADBEEF;
  GetDword(root, path, name, &v);
  return v;
}

DWORD Branch(const wchar_t* name) { return Stored(HKEY_CURRENT_USER, kBranch, name); }
DWORD Setting(const wchar_t* name) { return Stored(HKEY_LOCAL_MACHINE, kSettings, name); }
bool HasSetting(const wchar_t* name) { return ValueExists(HKEY_LOCAL_MACHINE, kSettings, name); }

bool KeyExists(HKEY root, const wchar_t* path) {
  HKEY key;
  if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::wstring Io(DWORD code, const wchar_t* in, DWORD inSize, DWORD outSize) {
  wchar_t line[160];
  swprintf(line, 160, L"DeviceIoControl BKL1: code=0x%lX in=%ls insize=%lu outsize=%lu",
           static_cast<unsigned long>(code), in, static_cast<unsigned long>(inSize),
           static_cast<unsigned long>(outSize));
  return line;
}

std::wstring Taken(const wchar_t* name, DWORD level) {
  return L"BackLightChangeEvent HKCU\\ControlPanel\\BackLight\\" + std::wstring(name) + L"=" +
         std::to_wstring(level);
}

}  // namespace

// ---- BacklightDriver (method 5) ----

TEST_F(EngineTest, BacklightDriverWriteSendsSetRecordOnly) {
  p.method = BacklightDriver;
  wcscpy(p.keyPath, kBranch);  // the method uses none of the names
  wcscpy(p.batteryValueName, kBattery);
  EXPECT_EQ(1, p.SetLevel(3));
  EXPECT_EQ((Record{L"GetSystemPowerStatusEx ac=0", kOpen,
                    Io(0x3000014, L"12,7", 8, 0), kClose}),
            Calls(true));
  EXPECT_EQ(3u, PanelLevel());  // the driver's 0-10 scale, 0 brightest, upside down
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, kBranch, kBattery));
  EXPECT_FALSE(HasSetting(L"Prv"));  // switching is off by default
}

TEST_F(EngineTest, BacklightDriverWriteAboveTenWrapsRound) {
  p.method = BacklightDriver;
  EXPECT_EQ(1, p.SetLevel(12));
  EXPECT_EQ((Record{kOpen, Io(0x3000014, L"12,4294967294", 8, 0), kClose}), Calls());
}

TEST_F(EngineTest, BacklightDriverReadTurnsTheSettingUpsideDown) {
  p.method = BacklightDriver;
  p.powerLevel = 5;  // switching on: a read still stores nothing
  const struct {
    const wchar_t* setting;
    DWORD level;
  } cases[] = {{L"2", 8}, {L"0", 10}, {L"10", 0}, {L"11", 0}, {L"4294967295", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << c.setting);
    ASSERT_TRUE(Device(L"reset"));
    ASSERT_TRUE(Device(std::wstring(L"bkl1-setting=") + c.setting));
    DWORD level = 12345;
    EXPECT_EQ(0, p.GetLevel(&level));  // only the register method reports success
    EXPECT_EQ(c.level, level);
    EXPECT_EQ((Record{kOpen, Io(0x3000014, L"11,0", 8, 0), kClose}), Calls());
  }
  EXPECT_FALSE(HasSetting(L"Prv"));
}

TEST_F(EngineTest, BacklightDriverMissing) {
  ASSERT_TRUE(Device(L"bkl1=off"));
  p.method = BacklightDriver;
  p.powerLevel = 5;
  EXPECT_EQ(0, p.SetLevel(3));
  DWORD level = 12345;
  p.GetLevel(&level);
  EXPECT_EQ(0u, level);
  EXPECT_EQ((Record{kOpenMissing, kOpenMissing}), Calls());
  EXPECT_FALSE(HasSetting(L"Prv"));
}

// ---- the registry family (methods 0, 1, 3, 4 and unknown codes) ----

TEST_F(EngineTest, RegistryOnlyWritesValueAndSignalsEvent) {
  UseDriverBranch(RegistryOnly);
  p.batteryIoCode = 0x1234;
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, Branch(kBattery));
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, kBranch, kPower));
  EXPECT_EQ((Record{Taken(kBattery, 4)}), CallsAfterDriver()) << "no driver is opened";
  EXPECT_EQ(4u, PanelLevel());
  DWORD level = 0;
  EXPECT_EQ(0, p.GetLevel(&level));
  EXPECT_EQ(4u, level);
}

TEST_F(EngineTest, RegistryAndEscapeOnExternalPowerAddsPowerAddendAndSetsNoEvent) {
  ASSERT_TRUE(Device(L"power=external"));
  UseDriverBranch(RegistryAndEscape);
  p.powerAddend = 0x10000;
  EXPECT_EQ(1, p.SetLevel(5));
  EXPECT_EQ(5u, Branch(kPower));
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, kBranch, kBattery));
  EXPECT_EQ((Record{L"ExtEscape 10000 in=3,65541 insize=8 outsize=4"}), CallsAfterPause());
  EXPECT_EQ(5u, PanelLevel());
}

// The level sent wraps round in 32 bits; the registry keeps the level itself.
TEST_F(EngineTest, LevelSentWrapsRound) {
  ASSERT_TRUE(Device(L"power=external"));
  UseDriverBranch(RegistryAndEscape);
  p.powerAddend = 0x10000;
  EXPECT_EQ(1, p.SetLevel(0xFFFFFFFF));
  EXPECT_EQ(0xFFFFFFFFu, Branch(kPower));
  EXPECT_EQ((Record{L"ExtEscape 10000 in=3,65535 insize=8 outsize=4"}), Calls());
}

TEST_F(EngineTest, RegistryAndEscapeOnBatterySendsTheLevelItself) {
  UseDriverBranch(RegistryAndEscape);
  p.powerAddend = 0x10000;
  EXPECT_EQ(1, p.SetLevel(5));
  EXPECT_EQ(5u, Branch(kBattery));
  EXPECT_EQ((Record{L"ExtEscape 10000 in=3,5 insize=8 outsize=4"}), CallsAfterPause());
}

TEST_F(EngineTest, RegistryAndEscapeWithoutEscapeStillCountsTheRegistryWrite) {
  ASSERT_TRUE(Device(L"escape=off"));
  UseDriverBranch(RegistryAndEscape);
  EXPECT_EQ(1, p.SetLevel(2));
  EXPECT_EQ(2u, Branch(kBattery));
  EXPECT_EQ((Record{L"ExtEscape 10000 in=3,2 insize=8 outsize=4 -> unsupported"}),
            CallsAfterPause());
}

TEST_F(EngineTest, RegistryAndDriverSendsOutputThenInputCallThenEvent) {
  UseDriverBranch(RegistryAndDriver);
  p.batteryIoCode = 0x80001111;
  p.powerIoCode = 0x80002222;
  p.powerAddend = 0x10000;
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, Branch(kBattery));
  EXPECT_EQ((Record{kOpen, Io(0x80001111, L"-", 0, 4), Io(0x80001111, L"4", 4, 0), kClose,
                    Taken(kBattery, 4)}),
            CallsAfterDriver());
}

// A driver that answers through the output buffer: the second call carries
// its answer, and on battery "Prv" keeps the level as it stood after the
// first call (the answer), while the registry keeps the level written.
TEST_F(EngineTest, RegistryAndDriverPassesTheDriversAnswerOn) {
  ASSERT_TRUE(Device(L"bkl1-answer=2"));
  UseDriverBranch(RegistryAndDriver);
  p.batteryIoCode = 0x80001111;
  p.powerIoCode = 0x80002222;
  p.powerAddend = 0x10000;
  p.powerLevel = 5;  // switching on
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, Branch(kBattery));
  EXPECT_EQ((Record{kOpen, Io(0x80001111, L"-", 0, 4) + L" out=2", Io(0x80001111, L"2", 4, 0),
                    kClose, Taken(kBattery, 4)}),
            CallsAfterDriver());
  EXPECT_EQ(2u, Setting(L"Prv"));
  EXPECT_EQ(2u, p.previousLevel);

  // On external power the answer replaces the level sent with its addend;
  // nothing is remembered there.
  ASSERT_TRUE(Device(L"reset"));
  ASSERT_TRUE(Device(L"bkl1-answer=3"));
  ASSERT_TRUE(Device(L"power=external"));
  ClearSettings();
  EXPECT_EQ(1, p.SetLevel(6));
  EXPECT_EQ(6u, Branch(kPower));
  EXPECT_EQ((Record{kOpen, Io(0x80002222, L"-", 0, 4) + L" out=3", Io(0x80002222, L"3", 4, 0),
                    kClose, Taken(kPower, 6)}),
            CallsAfterDriver());
  EXPECT_FALSE(HasSetting(L"Prv"));

  // "off" is the silent driver again; a setting that is no level is refused.
  EXPECT_FALSE(Device(L"bkl1-answer=bright"));
  EXPECT_FALSE(Device(L"bkl1-answer="));
  ASSERT_TRUE(Device(L"reset"));
  ASSERT_TRUE(Device(L"bkl1-answer=off"));
  EXPECT_EQ(1, p.SetLevel(6));
  EXPECT_EQ((Record{kOpen, Io(0x80001111, L"-", 0, 4), Io(0x80001111, L"6", 4, 0), kClose,
                    Taken(kBattery, 6)}),
            CallsAfterDriver());
  EXPECT_EQ(6u, Setting(L"Prv"));
}

// Only method 1 reads an answer: the command of method 4 and the records of
// method 5 have no output buffer, so an answering driver changes nothing.
TEST_F(EngineTest, OtherDriverMethodsTakeNoAnswer) {
  ASSERT_TRUE(Device(L"bkl1-answer=2"));
  UseDriverBranch(RegistryAndDriverCommand);
  p.batteryIoCode = 0x80001111;
  p.powerLevel = 5;
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ((Record{kOpen, Io(0x80001111, L"2,4", 8, 0), kClose, Taken(kBattery, 4)}),
            CallsAfterDriver());
  EXPECT_EQ(4u, Setting(L"Prv"));
  ASSERT_TRUE(Device(L"reset"));
  ASSERT_TRUE(Device(L"bkl1-answer=2"));
  DeviceProfile q;
  q.method = BacklightDriver;
  q.powerLevel = 5;
  EXPECT_EQ(1, q.SetLevel(3));
  EXPECT_EQ((Record{kOpen, Io(0x3000014, L"12,7", 8, 0), kClose}), Calls());
  EXPECT_EQ(3u, Setting(L"Prv"));
}

// The AC line status 255 (unknown) counts as external power, as 1 does.
TEST_F(EngineTest, RegistryAndDriverOnExternalOrUnknownPowerUsesPowerNamesAndCode) {
  for (const wchar_t* power : {L"power=external", L"power=unknown"}) {
    SCOPED_TRACE(testing::Message() << power);
    ASSERT_TRUE(Device(L"reset"));
    DeleteTree(HKEY_CURRENT_USER, kBranch);
    ASSERT_TRUE(Device(power));
    UseDriverBranch(RegistryAndDriver);
    p.batteryIoCode = 0x80001111;
    p.powerIoCode = 0x80002222;
    p.powerAddend = 0x10000;
    p.powerLevel = 5;  // switching on: external power stores nothing
    EXPECT_EQ(1, p.SetLevel(4));
    EXPECT_EQ(4u, Branch(kPower));
    EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, kBranch, kBattery));
    EXPECT_EQ((Record{kOpen, Io(0x80002222, L"-", 0, 4), Io(0x80002222, L"65540", 4, 0),
                      kClose, Taken(kPower, 4)}),
              CallsAfterDriver());
    EXPECT_FALSE(HasSetting(L"Prv"));
  }
}

TEST_F(EngineTest, RegistryAndDriverCommandSendsCommandRecordThenEvent) {
  UseDriverBranch(RegistryAndDriverCommand);
  p.batteryIoCode = 0x80001111;
  p.powerIoCode = 0x80002222;
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, Branch(kBattery));
  EXPECT_EQ((Record{kOpen, Io(0x80001111, L"2,4", 8, 0), kClose, Taken(kBattery, 4)}),
            CallsAfterDriver());
}

TEST_F(EngineTest, RegistryAndDriverCommandOnExternalPowerSendsTheAddend) {
  ASSERT_TRUE(Device(L"power=external"));
  UseDriverBranch(RegistryAndDriverCommand);
  p.batteryIoCode = 0x80001111;
  p.powerIoCode = 0x80002222;
  p.powerAddend = 0x10000;
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ((Record{kOpen, Io(0x80002222, L"2,65540", 8, 0), kClose, Taken(kPower, 4)}),
            CallsAfterDriver());
}

TEST_F(EngineTest, UnknownMethodCodeTakesThePathOfMethod1) {
  UseDriverBranch(42);
  p.batteryIoCode = 0x80001111;
  EXPECT_EQ(1, p.SetLevel(6));
  EXPECT_EQ((Record{kOpen, Io(0x80001111, L"-", 0, 4), Io(0x80001111, L"6", 4, 0), kClose,
                    Taken(kBattery, 6)}),
            CallsAfterDriver());
}

// Without "BKL1:" methods 1 and 4 keep the registry result and still set
// the event.
TEST_F(EngineTest, DriverMethodsWithoutStreamDriverStillWriteAndSignal) {
  for (DWORD method : {DWORD(RegistryAndDriver), DWORD(RegistryAndDriverCommand)}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    ASSERT_TRUE(Device(L"reset"));
    ASSERT_TRUE(Device(L"bkl1=off"));
    DeleteTree(HKEY_CURRENT_USER, kBranch);
    UseDriverBranch(method);
    p.powerLevel = 5;
    EXPECT_EQ(1, p.SetLevel(3));
    EXPECT_EQ(3u, Branch(kBattery));
    EXPECT_EQ((Record{kOpenMissing, Taken(kBattery, 3)}), CallsAfterDriver());
    EXPECT_EQ(3u, Setting(L"Prv"));
  }
}

TEST_F(EngineTest, WithoutPlatformDriverTheValueIsStillWritten) {
  ASSERT_TRUE(Device(L"backlight-driver=off"));
  UseDriverBranch(RegistryOnly);
  EXPECT_EQ(1, p.SetLevel(2));
  EXPECT_EQ(2u, Branch(kBattery));
  EXPECT_EQ(Record{}, CallsAfterPause());  // the event is set, nobody takes it
  EXPECT_EQ(5u, PanelLevel());
}

// A failing power status counts as battery.
TEST_F(EngineTest, FailingPowerStatusCountsAsBattery) {
  ASSERT_TRUE(Device(L"power=fail"));
  UseDriverBranch(RegistryAndDriverCommand);
  p.batteryIoCode = 0x80001111;
  p.powerIoCode = 0x80002222;
  p.powerAddend = 0x10000;
  p.powerLevel = 5;
  EXPECT_EQ(1, p.SetLevel(3));
  EXPECT_EQ(3u, Branch(kBattery));
  Record calls = CallsAfterDriver();
  calls = Calls(true);
  EXPECT_EQ((Record{L"GetSystemPowerStatusEx -> fail", kOpen, Io(0x80001111, L"2,3", 8, 0),
                    kClose, Taken(kBattery, 3)}),
            calls);
  EXPECT_EQ(3u, Setting(L"Prv"));
  EXPECT_EQ(0, IsOnExternalPower());
}

TEST_F(EngineTest, IsOnExternalPowerByAcLineStatus) {
  const struct {
    const wchar_t* power;
    int external;
  } cases[] = {{L"power=battery", 0}, {L"power=external", 1}, {L"power=unknown", 1},
               {L"power=fail", 0}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Device(c.power));
    EXPECT_EQ(c.external, IsOnExternalPower()) << c.power;
  }
}

TEST_F(EngineTest, RegistryFamilyReadsTheValueOfThePowerSource) {
  UseDriverBranch(RegistryAndDriver);
  p.powerLevel = 5;  // switching on: a read never stores "Prv" here
  SetDword(HKEY_CURRENT_USER, kBranch, kBattery, 3);
  SetDword(HKEY_CURRENT_USER, kBranch, kPower, 6);
  DWORD level = 0;
  EXPECT_EQ(0, p.GetLevel(&level));
  EXPECT_EQ(3u, level);
  ASSERT_TRUE(Device(L"power=unknown"));
  EXPECT_EQ(0, p.GetLevel(&level));
  EXPECT_EQ(6u, level);
  EXPECT_EQ(Record{}, Calls()) << "a read touches no driver";
  EXPECT_FALSE(HasSetting(L"Prv"));
}

// The value counts as done when it existed before or could be written: a
// value too wide to read is still overwritten.
TEST_F(EngineTest, RegistryFamilyOverwritesAValueOfAnotherKind) {
  UseDriverBranch(RegistryOnly);
  SetText(HKEY_CURRENT_USER, kBranch, kBattery, L"bright");
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, Branch(kBattery));
  CallsAfterDriver();
}

TEST_F(EngineTest, RegistryFamilyReadOfMissingBranchOrValueDeliversZero) {
  UseDriverBranch(RegistryOnly);
  DWORD level = 9;
  p.GetLevel(&level);
  EXPECT_EQ(0u, level);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kBranch)) << "a read creates nothing";
  SetDword(HKEY_CURRENT_USER, kBranch, kPower, 6);
  level = 9;
  p.GetLevel(&level);
  EXPECT_EQ(0u, level);
  // A text wider than 4 bytes is no level.
  SetText(HKEY_CURRENT_USER, kBranch, kBattery, L"abc");
  level = 9;
  p.GetLevel(&level);
  EXPECT_EQ(0u, level);
}

// The level read takes 4 bytes whatever the stored type: a tool or driver
// that keeps the level as bytes is read like one that keeps a REG_DWORD.
TEST_F(EngineTest, RegistryFamilyReadTakesFourBytesWhateverTheType) {
  UseDriverBranch(RegistryOnly);
  const struct {
    DWORD type;
    std::vector<BYTE> data;
    DWORD level;
    const char* why;
  } cases[] = {
      {REG_BINARY, {4, 0, 0, 0}, 4, "REG_BINARY"},
      {REG_DWORD, {3, 0}, 3, "2 bytes: the smaller number"},
      {REG_SZ, {'7', 0, 0, 0}, 0x37, "a text of 4 bytes: its bytes"},
      {REG_QWORD, {5, 0, 0, 0, 0, 0, 0, 0}, 0, "8 bytes do not fit"},
      {REG_BINARY, {}, 0, "empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SetRaw(HKEY_CURRENT_USER, kBranch, kBattery, c.type, c.data.data(),
           static_cast<DWORD>(c.data.size()));
    DWORD level = 9;
    EXPECT_EQ(0, p.GetLevel(&level));
    EXPECT_EQ(c.level, level);
  }
}

TEST_F(EngineTest, PwmRegisterReadsARememberedLevelStoredAsBytes) {
  p.method = PwmRegister;
  const BYTE six[4] = {6, 0, 0, 0};
  SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_BAT", REG_BINARY, six, 4);
  DWORD level = 0;
  EXPECT_EQ(1, p.GetLevel(&level));
  EXPECT_EQ(6u, level);
  const BYTE wide[8] = {3, 0, 0, 0, 0, 0, 0, 0};
  SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_BAT", REG_QWORD, wide, 8);
  EXPECT_EQ(1, p.GetLevel(&level));
  EXPECT_EQ(0u, level) << "a value wider than a level is none";
}

TEST_F(EngineTest, RootKeyOneIsTheLocalMachine) {
  UseDriverBranch(RegistryAndEscape);
  p.rootKey = 1;
  wcscpy(p.keyPath, L"SOFTWARE\\LumoraTestBranch");
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, Stored(HKEY_LOCAL_MACHINE, L"SOFTWARE\\LumoraTestBranch", kBattery));
  DWORD level = 0;
  p.GetLevel(&level);
  EXPECT_EQ(4u, level);
  DeleteTree(HKEY_LOCAL_MACHINE, L"SOFTWARE\\LumoraTestBranch");
}

// A stored "Key" other than 0 and 1 names no root; an empty or unterminated
// branch names none either (the fresh defaults would otherwise put a level
// into the unnamed value of HKEY_LOCAL_MACHINE itself). The registry family
// then does nothing at all.
TEST_F(EngineTest, RegistryFamilyWithoutBranchDoesNothing) {
  ASSERT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, nullptr, nullptr));
  const struct {
    DWORD root;
    const wchar_t* path;  // null: the field without a terminator
    DWORD method;
    const char* why;
  } cases[] = {
      {2, kBranch, RegistryAndDriver, "root 2"},
      {0xFFFFFFFF, kBranch, RegistryAndDriverCommand, "root 0xFFFFFFFF"},
      {1, L"", RegistryAndEscape, "the fresh defaults: method 3, empty branch"},
      {0, L"", RegistryOnly, "empty branch under HKCU"},
      {0, nullptr, RegistryAndDriver, "unterminated branch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(Device(L"reset"));
    // A new handheld's platform holds its level values there; gone, the
    // branch shows whether the engine made it.
    DeleteTree(HKEY_CURRENT_USER, kBranch);
    DeviceProfile q;
    q.method = c.method;
    q.rootKey = c.root;
    q.powerLevel = 5;  // switching on, so a false success would store "Prv"
    if (c.path)
      wcscpy(q.keyPath, c.path);
    else
      wmemset(q.keyPath, L'A', DeviceProfile::kKeyPathWidth);
    if (c.path && c.path[0]) {
      wcscpy(q.batteryValueName, kBattery);
      wcscpy(q.powerValueName, kPower);
    }
    EXPECT_EQ(0, q.SetLevel(4));
    DWORD level = 9;
    q.GetLevel(&level);
    EXPECT_EQ(0u, level);
    EXPECT_EQ(Record{}, CallsAfterPause()) << "no driver, escape or event";
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kBranch));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kBranch));
    EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, nullptr, nullptr));
    EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, nullptr, nullptr));
    EXPECT_FALSE(HasSetting(L"Prv"));
  }
}

TEST_F(EngineTest, FreshDefaultsFromLoadWriteNoLevel) {
  DeviceProfile q;
  q.Load();  // no settings key: the defaults stay
  EXPECT_EQ(0, q.SetLevel(5));
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, nullptr, nullptr));
  EXPECT_EQ(Record{}, CallsAfterPause());
}

// ---- remembered battery level ----

TEST_F(EngineTest, PrvStoredOnlyOnBatteryWithSwitchingOn) {
  const struct {
    const wchar_t* power;
    DWORD powerLevel, maxLevel;
    bool stored;
  } cases[] = {
      {L"power=battery", 5, 7, true},      {L"power=battery", 7, 7, true},
      {L"power=battery", 8, 7, false},     {L"power=battery", 1025, 7, false},
      {L"power=battery", 1025, 2000, true}, {L"power=fail", 5, 7, true},
      {L"power=external", 5, 7, false},    {L"power=unknown", 5, 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " Pwr " << c.powerLevel << " Max "
                                    << c.maxLevel);
    ClearSettings();
    ASSERT_TRUE(Device(c.power));
    DeviceProfile q;
    q.method = BacklightDriver;
    q.powerLevel = c.powerLevel;
    q.maxLevel = c.maxLevel;
    EXPECT_EQ(1, q.SetLevel(3));
    EXPECT_EQ(c.stored ? 3u : 0xDEADBEEF, Setting(L"Prv"));
    EXPECT_EQ(c.stored ? 3u : 1u, q.previousLevel);
  }
}

TEST_F(EngineTest, FailedWriteStoresNoPrv) {
  ASSERT_TRUE(Device(L"bkl1=off"));
  p.method = BacklightDriver;
  p.powerLevel = 5;
  EXPECT_EQ(0, p.SetLevel(3));
  EXPECT_FALSE(HasSetting(L"Prv"));
  EXPECT_EQ(1u, p.previousLevel);
}

TEST_F(EngineTest, StorePreviousLevel) {
  p.powerLevel = 1025;
  EXPECT_EQ(0, p.StorePreviousLevel(4));
  EXPECT_EQ(1u, p.previousLevel);
  EXPECT_FALSE(HasSetting(L"Prv"));
  p.powerLevel = 7;
  EXPECT_EQ(1, p.StorePreviousLevel(4));
  EXPECT_EQ(4u, p.previousLevel);
  EXPECT_EQ(4u, Setting(L"Prv"));
  EXPECT_EQ(Record{}, Calls());
}

// ---- VendorLibrary (method 2) ----

TEST_F(EngineTest, VendorLibraryCallsTheFunctionOfThePowerSource) {
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", VendorLibrary);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pwr", 5);
  ASSERT_EQ(1, p.Load());
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, Setting(L"Prv"));
  DWORD level = 0;
  EXPECT_EQ(0, p.GetLevel(&level));
  EXPECT_EQ(4u, level);
  ASSERT_TRUE(Device(L"power=external"));
  EXPECT_EQ(1, p.SetLevel(6));
  EXPECT_EQ(0, p.GetLevel(&level));
  EXPECT_EQ(6u, level);
  EXPECT_EQ((Record{L"iPAQSetOnBatteryBrightnessLevel 4", L"iPAQGetOnBatteryBrightnessLevel -> 4",
                    L"iPAQSetOnPowerBrightnessLevel 6", L"iPAQGetOnPowerBrightnessLevel -> 6"}),
            Calls());
  EXPECT_EQ(4u, Setting(L"Prv"));
}

TEST_F(EngineTest, VendorLibraryMissing) {
  ASSERT_TRUE(Device(L"ipaq=off"));
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", VendorLibrary);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pwr", 5);
  ASSERT_EQ(1, p.Load());
  EXPECT_EQ(0, p.SetLevel(4));
  DWORD level = 9;
  p.GetLevel(&level);
  EXPECT_EQ(0u, level);
  EXPECT_EQ(Record{}, Calls());
  EXPECT_FALSE(HasSetting(L"Prv"));
}

// Both functions of a kind are needed, whatever the power source.
TEST_F(EngineTest, VendorLibraryLackingFunctions) {
  ASSERT_TRUE(ReplaceSystemLibrary(L"partial_ipaq_power_only.dll", L"iPAQUtil.dll"));
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", VendorLibrary);
  ASSERT_EQ(1, p.Load());
  ASSERT_NE(nullptr, p.setOnPower);
  ASSERT_TRUE(Device(L"power=external"));
  EXPECT_EQ(0, p.SetLevel(4));
  DWORD level = 9;
  p.GetLevel(&level);
  EXPECT_EQ(0u, level);
  EXPECT_EQ(Record{}, Calls());
  p.ReleaseVendorLibrary();
}

TEST_F(EngineTest, VendorLibraryUnboundProfileDoesNothing) {
  p.method = VendorLibrary;  // set by hand, never loaded
  EXPECT_EQ(0, p.SetLevel(4));
  EXPECT_EQ(Record{}, Calls());
}

// ---- PwmRegister (method 100) ----

TEST_F(EngineTest, PwmRegisterMapsWritesUnmapsAndRemembers) {
  p.method = PwmRegister;
  p.powerLevel = 5;
  EXPECT_EQ(1, p.SetLevel(6));
  EXPECT_EQ((Record{L"MmMapIoSpace address=0x40B00014 bytes=4 cached=0",
                    L"MmUnmapIoSpace bytes=4 register=0x40B00014 value=6"}),
            Calls());
  EXPECT_EQ(6u, PanelLevel());
  EXPECT_EQ(6u, Setting(L"Pxa_BAT"));
  EXPECT_FALSE(HasSetting(L"Pxa_PWR"));
  EXPECT_EQ(6u, Setting(L"Prv"));

  // A read answers the remembered level without touching the register.
  ASSERT_TRUE(Device(L"reset"));
  ASSERT_TRUE(Device(L"panel=2"));
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Prv", 1);
  DWORD level = 0;
  EXPECT_EQ(1, p.GetLevel(&level));
  EXPECT_EQ(6u, level);
  EXPECT_EQ(6u, Setting(L"Prv")) << "a read on battery stores Prv for this method";
  EXPECT_EQ(Record{}, Calls());

  ASSERT_TRUE(Device(L"power=external"));
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_PWR", 3);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Prv", 1);
  EXPECT_EQ(1, p.GetLevel(&level));
  EXPECT_EQ(3u, level);
  EXPECT_EQ(1u, Setting(L"Prv"));
  EXPECT_EQ(1, p.SetLevel(2));
  EXPECT_EQ(2u, Setting(L"Pxa_PWR"));
  EXPECT_EQ(6u, Setting(L"Pxa_BAT"));
  EXPECT_EQ(1u, Setting(L"Prv"));
}

TEST_F(EngineTest, PwmRegisterAtTheProfilesAddress) {
  p.method = PwmRegister;
  p.registerAddress = 0xF0001234;
  EXPECT_EQ(1, p.SetLevel(3));
  EXPECT_EQ((Record{L"MmMapIoSpace address=0xF0001234 bytes=4 cached=0",
                    L"MmUnmapIoSpace bytes=4 register=0xF0001234 value=3"}),
            Calls());
  EXPECT_EQ(5u, PanelLevel()) << "another address is not the backlight";
}

TEST_F(EngineTest, PwmRegisterReadWithNothingRemembered) {
  p.method = PwmRegister;
  DWORD level = 9;
  EXPECT_EQ(1, p.GetLevel(&level));
  EXPECT_EQ(0u, level);
  EXPECT_EQ(Record{}, Calls());
}

// Without "CEDDK.DLL", or with one lacking "MmMapIoSpace", the register is
// not touched and nothing is remembered, yet the write counts as done.
TEST_F(EngineTest, PwmRegisterWithoutMappingLibrary) {
  const struct {
    const wchar_t* replacement;  // null: the library removed
    const char* why;
  } cases[] = {{nullptr, "ceddk=off"}, {L"partial_unmap_only.dll", "no MmMapIoSpace"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(Device(L"reset"));
    ClearSettings();
    if (c.replacement)
      ASSERT_TRUE(ReplaceSystemLibrary(c.replacement, L"CEDDK.DLL"));
    else
      ASSERT_TRUE(Device(L"ceddk=off"));
    DeviceProfile q;
    q.method = PwmRegister;
    q.powerLevel = 5;
    EXPECT_EQ(1, q.SetLevel(6));
    EXPECT_EQ(Record{}, Calls());
    EXPECT_EQ(5u, PanelLevel());
    EXPECT_FALSE(HasSetting(L"Pxa_BAT"));
    EXPECT_EQ(6u, Setting(L"Prv"));
    EXPECT_EQ(nullptr, GetModuleHandleW(L"CEDDK.DLL")) << "freed after the call";
  }
}

// A "CEDDK.DLL" without "MmUnmapIoSpace": the backlight still changes. The
// first write maps the register and keeps the mapping for the process; later
// writes go through it, so one mapping is lost, not one per write. The
// library itself is freed after every call.
TEST_F(EngineTest, PwmRegisterWithoutUnmapKeepsOneMapping) {
  HANDLE section = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096,
                                      L"PartialCeddkRegister");
  ASSERT_NE(nullptr, section);
  const volatile DWORD* reg =
      static_cast<const volatile DWORD*>(MapViewOfFile(section, FILE_MAP_READ, 0, 0, 4096));
  ASSERT_NE(nullptr, reg);
  ASSERT_TRUE(ReplaceSystemLibrary(L"partial_map_only.dll", L"CEDDK.DLL"));
  p.method = PwmRegister;
  p.powerLevel = 5;
  EXPECT_EQ(1, p.SetLevel(6));
  EXPECT_EQ(6u, *reg);
  EXPECT_EQ(6u, Setting(L"Pxa_BAT")) << "what was written is remembered";
  EXPECT_EQ(6u, Setting(L"Prv"));
  EXPECT_EQ(nullptr, GetModuleHandleW(L"CEDDK.DLL")) << "freed after the call";
  for (DWORD level : {3u, 7u, 2u}) {
    EXPECT_EQ(1, p.SetLevel(level));
    EXPECT_EQ(level, *reg);
  }
  DWORD level = 0;
  EXPECT_EQ(1, p.GetLevel(&level));
  EXPECT_EQ(2u, level);
  ASSERT_TRUE(Device(L"power=external"));
  EXPECT_EQ(1, p.SetLevel(4));
  EXPECT_EQ(4u, *reg);
  EXPECT_EQ(4u, Setting(L"Pxa_PWR"));
  EXPECT_EQ((Record{L"partial MmMapIoSpace address=0x40B00014 bytes=4 cached=0"}), Calls())
      << "one mapping for five writes";
  EXPECT_EQ(nullptr, GetModuleHandleW(L"CEDDK.DLL"));
  // A profile naming another register maps that one and keeps it instead.
  ASSERT_TRUE(Device(L"reset"));
  ASSERT_TRUE(ReplaceSystemLibrary(L"partial_map_only.dll", L"CEDDK.DLL"));
  p.registerAddress = 0x40C00020;
  EXPECT_EQ(1, p.SetLevel(5));
  EXPECT_EQ(1, p.SetLevel(1));
  EXPECT_EQ(1u, *reg);
  EXPECT_EQ((Record{L"partial MmMapIoSpace address=0x40C00020 bytes=4 cached=0"}), Calls());
  UnmapViewOfFile(const_cast<DWORD*>(reg));
  CloseHandle(section);
}
