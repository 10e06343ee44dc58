/*
 * Checks how a DeviceProfile moves between memory and the registry values under kSettings, and
 * when it binds and frees iPAQUtil.dll. Each test starts from a Fresh handheld, stores values
 * through Save or directly as raw bytes, and then looks at what Load makes of them. Profiles are
 * filled with non-default contents before many of the loads and compared as whole records, so a
 * change to the wrong field shows. Recorded registry calls fix the order and buffer sizes of both
 * directions. The last tests follow the module handle through rebinding, a change of method,
 * destruction and failed binds.
 */
#include "engine/device_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/registry_traffic.h"

using namespace handheld;
using namespace enginetest;

namespace {

// Every field of the stored record set to something no default has.
void FillDistinct(DeviceProfile* p) {
  wcscpy(p->batteryValueName, L"keep-battery");
  wcscpy(p->powerValueName, L"keep-power");
  // Stored as Dev 4, while a fresh profile holds 3. Unlike method 2, it binds no vendor library,
  // so a plain round trip stays free of modules.
  p->method = RegistryAndDriverCommand;
  p->batteryIoCode = 0x80001111;
  p->powerIoCode = 0x80002222;
  p->powerAddend = 0x10000;
  p->minLevel = 2;
  p->maxLevel = 9;
  p->step = 3;
  p->powerLevel = 8;
  // Zero is distinct here because a fresh profile holds 1.
  p->rootKey = 0;
  wcscpy(p->keyPath, L"keep\\path");
  // Save leaves this field out, so after a round trip it shows whether Load took Prv from the
  // registry.
  p->previousLevel = 6;
  p->registerAddress = 0x40C00020;
}

// Compares the text fields over their whole width, so the units behind a terminator count as well:
// both records need the same history of fills and copies. The vendor module and its function
// pointers are not compared, so a test that cares about the binding has to check them itself.
void ExpectSameRecord(const DeviceProfile& want, const DeviceProfile& got) {
  EXPECT_EQ(0, wmemcmp(want.batteryValueName, got.batteryValueName,
                       DeviceProfile::kValueNameWidth));
  EXPECT_EQ(0, wmemcmp(want.powerValueName, got.powerValueName,
                       DeviceProfile::kValueNameWidth));
  EXPECT_EQ(0, wmemcmp(want.keyPath, got.keyPath, DeviceProfile::kKeyPathWidth));
  EXPECT_EQ(want.method, got.method);
  EXPECT_EQ(want.batteryIoCode, got.batteryIoCode);
  EXPECT_EQ(want.powerIoCode, got.powerIoCode);
  EXPECT_EQ(want.powerAddend, got.powerAddend);
  EXPECT_EQ(want.minLevel, got.minLevel);
  EXPECT_EQ(want.maxLevel, got.maxLevel);
  EXPECT_EQ(want.step, got.step);
  EXPECT_EQ(want.powerLevel, got.powerLevel);
  EXPECT_EQ(want.rootKey, got.rootKey);
  EXPECT_EQ(want.previousLevel, got.previousLevel);
  EXPECT_EQ(want.registerAddress, got.registerAddress);
}

std::wstring Units(int n, wchar_t c) { return std::wstring(static_cast<size_t>(n), c); }

// Stores the bytes under the given type without matching one to the other, which lets a test build
// values that Save would not write, such as a number of 3 bytes or a text without its terminator.
void StoreRaw(const wchar_t* name, DWORD type, const std::vector<BYTE>& data) {
  SetRaw(HKEY_LOCAL_MACHINE, kSettings, name, type, data.data(),
         static_cast<DWORD>(data.size()));
}

// Works from the string's size, not from its first terminator, so inner terminators survive: the 5
// units of ab\0cd plus the closing one give 12 bytes. Reading that one extra unit is within bounds
// because c_str() ends with a terminator behind the last unit.
std::vector<BYTE> TextBytes(const std::wstring& text, bool terminated) {
  size_t units = text.size() + (terminated ? 1 : 0);
  const BYTE* b = reinterpret_cast<const BYTE*>(text.c_str());
  return std::vector<BYTE>(b, b + units * sizeof(wchar_t));
}

std::vector<BYTE> Bytes(std::initializer_list<BYTE> b) { return b; }

}  // namespace

TEST(DeviceProfile, FreshProfileFromEmptyKeyKeepsDefaults) {
  Fresh fresh;
  // Makes the settings key exist without any value the profile knows. Load then answers 1, since
  // the key is there, and leaves each field at its default.
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Unrelated", 9);
  DeviceProfile p;
  EXPECT_EQ(1, p.Load());
  EXPECT_STREQ(L"", p.batteryValueName);
  EXPECT_STREQ(L"", p.powerValueName);
  EXPECT_EQ(3u, p.method);
  EXPECT_EQ(0u, p.batteryIoCode);
  EXPECT_EQ(0u, p.powerIoCode);
  EXPECT_EQ(0u, p.powerAddend);
  EXPECT_EQ(1u, p.minLevel);
  EXPECT_EQ(7u, p.maxLevel);
  EXPECT_EQ(1u, p.step);
  EXPECT_EQ(1025u, p.powerLevel);
  EXPECT_EQ(1u, p.rootKey);
  EXPECT_STREQ(L"", p.keyPath);
  EXPECT_EQ(1u, p.previousLevel);
  EXPECT_EQ(0x40B00014u, p.registerAddress);
  EXPECT_EQ(nullptr, p.vendorModule);
  EXPECT_EQ(nullptr, p.setOnPower);
  EXPECT_EQ(nullptr, p.getOnBattery);
}

TEST(DeviceProfile, LoadWithoutSettingsKeyKeepsContentAndBinding) {
  Fresh fresh;
  // The first load has to bind the library, or the second would have no binding to keep.
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", VendorLibrary);
  DeviceProfile p;
  ASSERT_EQ(1, p.Load());
  ASSERT_NE(nullptr, p.vendorModule);
  FillDistinct(&p);
  // FillDistinct has just set another method; this puts back the one that belongs to the binding
  // still held.
  p.method = VendorLibrary;
  ClearSettings();
  // With the key gone, Load has to answer 0 before it touches a field or releases the library. A
  // caller therefore goes on with the profile it had.
  EXPECT_EQ(0, p.Load());
  DeviceProfile want;
  FillDistinct(&want);
  want.method = VendorLibrary;
  ExpectSameRecord(want, p);
  EXPECT_NE(nullptr, p.vendorModule);
  EXPECT_NE(nullptr, p.setOnBattery);
}

TEST(DeviceProfile, SaveAndLoadRoundTripEveryFieldButPrv) {
  Fresh fresh;
  // Prv and Pxa_BAT are stored ahead of the save to show that it leaves them alone. The 4 differs
  // from the 6 that FillDistinct puts in previousLevel, so an overwritten Prv could not pass
  // unnoticed.
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Prv", 4);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_BAT", 5);
  DeviceProfile saved;
  FillDistinct(&saved);
  // The longest texts that fit their fields.
  wcscpy(saved.batteryValueName, Units(23, L'b').c_str());
  wcscpy(saved.keyPath, Units(47, L'k').c_str());
  ASSERT_EQ(1, saved.Save());

  DWORD v = 0;
  EXPECT_TRUE(GetDword(HKEY_LOCAL_MACHINE, kSettings, L"Prv", &v));
  EXPECT_EQ(4u, v) << "a save never resets the remembered battery level";
  EXPECT_TRUE(GetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_BAT", &v));
  EXPECT_EQ(5u, v);
  const struct {
    const wchar_t* name;
    DWORD value;
  } stored[] = {{L"Key", 0},           {L"Dev", 4},     {L"IoB", 0x80001111},
                {L"IoP", 0x80002222},  {L"ACc", 0x10000}, {L"Min", 2},
                {L"Max", 9},           {L"Stp", 3},     {L"Pwr", 8},
                {L"Pxa", 0x40C00020}};
  for (const auto& s : stored) {
    EXPECT_TRUE(GetDword(HKEY_LOCAL_MACHINE, kSettings, s.name, &v)) << s.name;
    EXPECT_EQ(s.value, v) << s.name;
  }

  DeviceProfile loaded;
  ASSERT_EQ(1, loaded.Load());
  DeviceProfile want;
  FillDistinct(&want);
  wcscpy(want.batteryValueName, saved.batteryValueName);
  wcscpy(want.keyPath, saved.keyPath);
  want.previousLevel = 4;  // what the level operations stored, not the saved field
  ExpectSameRecord(want, loaded);
}

// The stored record call by call: every value's name, type, bytes and room
// in the order they are written and read. "Prv" is read, never saved: the
// level operations keep it.
TEST(DeviceProfile, SaveAndLoadCallByCall) {
  Fresh fresh;
  DeviceProfile saved;
  FillDistinct(&saved);
  // The three texts come first and the numbers after them. The comparison is of the whole list, so
  // a value added to Save needs its place here too.
  std::vector<RegistryCall> want = {
      WroteText(L"RNB", L"keep-battery"), WroteText(L"RNP", L"keep-power"),
      WroteText(L"Cpl", L"keep\\path"),  WroteDword(L"Key", 0),
      WroteDword(L"Dev", 4),              WroteDword(L"IoB", 0x80001111),
      WroteDword(L"IoP", 0x80002222),     WroteDword(L"ACc", 0x10000),
      WroteDword(L"Min", 2),              WroteDword(L"Max", 9),
      WroteDword(L"Stp", 3),              WroteDword(L"Pwr", 8),
      WroteDword(L"Pxa", 0x40C00020),
  };
  std::vector<RegistryCall> got;
  {
    // The recorder lives only around the one call under test, and its list is copied out before
    // the block ends, so the save and the load are judged apart.
    RegistryTraffic traffic;
    ASSERT_TRUE(traffic.active());
    ASSERT_EQ(1, saved.Save());
    got = traffic.Taken();
  }
  ExpectSameCalls(want, got);

  // The room is given in bytes and covers the full field, terminator included: the path's 48 units
  // make 96 bytes.
  const DWORD text = DeviceProfile::kValueNameWidth * sizeof(wchar_t);
  const DWORD path = DeviceProfile::kKeyPathWidth * sizeof(wchar_t);
  want = {Read(L"RNB", text), Read(L"RNP", text), Read(L"Cpl", path)};
  // Prv stands between Pwr and Pxa here, which makes 14 reads against the 13 writes above.
  for (const wchar_t* name : {L"Key", L"Dev", L"IoB", L"IoP", L"ACc", L"Min", L"Max", L"Stp",
                              L"Pwr", L"Prv", L"Pxa"})
    want.push_back(Read(name, sizeof(DWORD)));
  DeviceProfile loaded;
  {
    RegistryTraffic traffic;
    ASSERT_TRUE(traffic.active());
    ASSERT_EQ(1, loaded.Load());
    got = traffic.Taken();
  }
  ExpectSameCalls(want, got);
}

TEST(DeviceProfile, SaveOfFreshProfileWritesNoRememberedLevels) {
  Fresh fresh;
  DeviceProfile p;
  ASSERT_EQ(1, p.Save());
  // Empty texts are written as well, so their values exist even after a save of plain defaults.
  EXPECT_TRUE(ValueExists(HKEY_LOCAL_MACHINE, kSettings, L"RNB"));
  EXPECT_TRUE(ValueExists(HKEY_LOCAL_MACHINE, kSettings, L"Cpl"));
  // A save that also wrote previousLevel would store its default of 1 here, as if some level
  // operation had left it.
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, kSettings, L"Prv"));
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_PWR"));
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, kSettings, L"Pxa_BAT"));
}

// A text field that lost its terminator is saved as the longest text that
// fits it, never read past its end.
TEST(DeviceProfile, SaveBoundsUnterminatedTextsByTheirFields) {
  Fresh fresh;
  DeviceProfile p;
  // Fills every unit, the last one included, so nothing inside the field marks the end of the
  // text.
  wmemset(p.batteryValueName, L'x', DeviceProfile::kValueNameWidth);
  wcscpy(p.powerValueName, L"neighbour");
  wmemset(p.keyPath, L'y', DeviceProfile::kKeyPathWidth);
  ASSERT_EQ(1, p.Save());
  DeviceProfile loaded;
  ASSERT_EQ(1, loaded.Load());
  // One unit is given up for the terminator. For the path, 48 units of y are held in memory and 47
  // come back.
  EXPECT_STREQ(Units(DeviceProfile::kValueNameWidth - 1, L'x').c_str(), loaded.batteryValueName);
  EXPECT_STREQ(L"neighbour", loaded.powerValueName);
  EXPECT_STREQ(Units(47, L'y').c_str(), loaded.keyPath);
}

// Each stored value alone, loaded over a profile whose every field is
// known: a value that is not taken leaves the whole record as it was, and
// one that is taken changes its own field only. The stored type is not
// looked at; what counts is whether the bytes fit the field.
TEST(DeviceProfile, LoadTakesValuesThatFitTheirFieldsWhateverTheirType) {
  Fresh fresh;
  // As many units as the field has, which leaves no place for a terminator; kFullName is one unit
  // shorter and just fits with its own.
  const std::wstring kUnterminatedName = Units(DeviceProfile::kValueNameWidth, L'a');
  const std::wstring kFullName = Units(DeviceProfile::kValueNameWidth - 1, L'a');
  const struct Case {
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> data;
    // Null for a number and for a value that is not taken. An empty text is a pointer to a
    // terminator, not null, so it still counts as a text.
    const wchar_t* takenText;  // a text field's new content
    // The stored bytes read as a little-endian number, with missing high bytes as zero: 1, 2, 3
    // give 0x030201, and the text 2 with its terminator, bytes 32 00 00 00, gives 0x32.
    DWORD takenNumber;         // a number field's new content
    // When false, the two columns before it are not used and the record must come out exactly as
    // FillDistinct left it.
    bool taken;
    const char* why;
  } cases[] = {
      // Too large for the field: not taken, whatever the type.
      {L"RNB", REG_SZ, TextBytes(Units(32, L'a'), true), nullptr, 0, false, "32 units do not fit"},
      {L"RNB", REG_SZ, TextBytes(Units(40, L'a'), true), nullptr, 0, false, "40 units"},
      {L"RNP", REG_SZ, TextBytes(Units(32, L'a'), true), nullptr, 0, false, "32 units do not fit"},
      {L"Cpl", REG_SZ, TextBytes(Units(48, L'a'), true), nullptr, 0, false, "48 units do not fit"},
      {L"RNB", REG_EXPAND_SZ, TextBytes(Units(32, L'a'), true), nullptr, 0, false,
       "an expandable text of 32 units does not fit either"},
      {L"Cpl", REG_BINARY, std::vector<BYTE>(97, 'x'), nullptr, 0, false, "97 bytes of 96"},
      {L"Stp", REG_DWORD, Bytes({5, 0, 0, 0, 0, 0, 0, 0}), nullptr, 0, false, "8 bytes"},
      {L"Pwr", REG_QWORD, Bytes({5, 0, 0, 0, 0, 0, 0, 0}), nullptr, 0, false, "a 64-bit number"},
      {L"Min", REG_BINARY, Bytes({5, 0, 0, 0, 0}), nullptr, 0, false, "5 bytes"},
      {L"Dev", REG_SZ, TextBytes(L"12", true), nullptr, 0, false, "a text of 6 bytes"},
      // Texts that fill their fields without a terminator are refused: a
      // field without one would be read past its end.
      {L"RNB", REG_SZ, TextBytes(kUnterminatedName, false), nullptr, 0, false,
       "unterminated, no room for the terminator"},
      {L"RNP", REG_BINARY, TextBytes(kUnterminatedName, false), nullptr, 0, false,
       "unterminated, no room for the terminator"},
      {L"Cpl", REG_SZ, TextBytes(Units(48, L'a'), false), nullptr, 0, false,
       "unterminated, no room for the terminator"},
      {L"Pxa", REG_DWORD, Bytes({}), nullptr, 0, false, "empty: no number"},
      // Fitting values are taken as they are stored.
      {L"RNP", REG_SZ, TextBytes(L"ACBacklightLuminanceLevel", true), L"ACBacklightLuminanceLevel",
       0, true, "the presets' longest value name, 25 units"},
      {L"RNB", REG_SZ, TextBytes(kFullName, true), kFullName.c_str(), 0, true,
       "31 units and the terminator fill the field"},
      {L"RNB", REG_EXPAND_SZ, TextBytes(L"%TEMP%Brightness", true), L"%TEMP%Brightness", 0,
       true, "an expandable text, taken as stored"},
      {L"RNB", REG_BINARY, TextBytes(L"abc", true), L"abc", 0, true, "a text stored as bytes"},
      {L"RNP", REG_MULTI_SZ, TextBytes(std::wstring(L"ab\0cd\0", 6), true), L"ab", 0, true,
       "a list of texts: the first"},
      {L"Cpl", REG_DWORD, Bytes({'K', 0, 0, 0}), L"K", 0, true, "a number's bytes as a text"},
      {L"RNP", REG_SZ, Bytes({'a', 0, 'b', 0, 'c'}), L"ab", 0, true,
       "odd byte count: the half unit is left out"},
      {L"Min", REG_BINARY, Bytes({5, 0, 0, 0}), nullptr, 5, true, "a level stored as bytes"},
      {L"Max", REG_BINARY, Bytes({0x34, 0x12, 0, 0}), nullptr, 0x1234, true, "little-endian"},
      {L"Dev", REG_BINARY, Bytes({1, 0, 0, 0}), nullptr, 1, true, "a method stored as bytes"},
      {L"Prv", REG_BINARY, Bytes({6, 0, 0, 0}), nullptr, 6, true, "a remembered level as bytes"},
      {L"Max", REG_DWORD, Bytes({5, 0}), nullptr, 5, true, "2 bytes: the smaller number"},
      {L"Prv", REG_DWORD, Bytes({1, 2, 3}), nullptr, 0x030201, true, "3 bytes"},
      {L"Stp", REG_BINARY, Bytes({2}), nullptr, 2, true, "1 byte"},
      {L"Dev", REG_SZ, TextBytes(L"2", true), nullptr, 0x32, true,
       "a text of 4 bytes is the number of its bytes"},
      {L"Pxa", REG_DWORD_BIG_ENDIAN, Bytes({0x40, 0xB0, 0, 0x14}), nullptr, 0x1400B040, true,
       "the bytes as stored, not reordered"},
      {L"RNB", REG_SZ, TextBytes(Units(23, L'a'), true), L"aaaaaaaaaaaaaaaaaaaaaaa", 0, true,
       "23 units and the terminator fill the field"},
      {L"Cpl", REG_SZ, TextBytes(Units(47, L'c'), true),
       L"ccccccccccccccccccccccccccccccccccccccccccccccc", 0, true, "47 units fill the field"},
      {L"RNP", REG_SZ, TextBytes(L"abcde", false), L"abcde", 0, true,
       "stored without terminator but short: terminated in the field"},
      {L"RNB", REG_SZ, TextBytes(std::wstring(L"ab\0cd", 5), true), L"ab", 0, true,
       "a text ends at its first terminator"},
      {L"RNB", REG_SZ, TextBytes(L"", true), L"", 0, true, "the empty text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.why);
    // Leaves the value under test as the only one stored. Load finds none of the others, so their
    // fields must keep their filled contents.
    ClearSettings();
    StoreRaw(c.name, c.type, c.data);
    DeviceProfile p, want;
    FillDistinct(&p);
    FillDistinct(&want);
    if (c.taken && c.takenText) {
      // Names other than RNB and RNP end up at keyPath, so a case for a further text field needs
      // its own branch here.
      wchar_t* field = !wcscmp(c.name, L"RNB")   ? want.batteryValueName
                       : !wcscmp(c.name, L"RNP") ? want.powerValueName
                                                 : want.keyPath;
      // Changes the field only up to the new terminator, and so expects Load to do the same: abc
      // over keep-battery leaves -battery standing behind the terminator. A Load that cleared the
      // rest of the field would fail the comparison.
      wcscpy(field, c.takenText);
    } else if (c.taken) {
      // Pairs a value's name with its field for the cases that take a number. A name missing here
      // would leave want unchanged and blame Load for the difference, which the check of known
      // prevents.
      const struct {
        const wchar_t* name;
        DWORD DeviceProfile::*field;
      } numbers[] = {{L"Min", &DeviceProfile::minLevel}, {L"Max", &DeviceProfile::maxLevel},
                     {L"Stp", &DeviceProfile::step},     {L"Dev", &DeviceProfile::method},
                     {L"Prv", &DeviceProfile::previousLevel},
                     {L"Pxa", &DeviceProfile::registerAddress}};
      bool known = false;
      for (const auto& n : numbers)
        if (!wcscmp(c.name, n.name)) want.*n.field = c.takenNumber, known = true;
      ASSERT_TRUE(known) << "a case of a field the table does not name";
    }
    ASSERT_EQ(1, p.Load());
    ExpectSameRecord(want, p);
    // The Dev cases end at 1, 0x32 or the filled 4, not at 2, so none of them may bind the
    // library.
    EXPECT_EQ(nullptr, p.vendorModule);
  }
}

// A profile written by a tool that stores every number as bytes and every
// name as an expandable text works like one saved by the configuration
// program: the vendor method binds and the level goes to the right value.
TEST(DeviceProfile, LoadOfAProfileStoredWithOtherTypes) {
  Fresh fresh;
  StoreRaw(L"Dev", REG_BINARY, Bytes({2, 0, 0, 0}));
  StoreRaw(L"Max", REG_BINARY, Bytes({10, 0, 0, 0}));
  {
    // The block ends this profile, and with it its hold on the library, before the second half
    // stores another method.
    DeviceProfile p;
    ASSERT_EQ(1, p.Load());
    EXPECT_EQ(static_cast<DWORD>(VendorLibrary), p.method);
    EXPECT_EQ(10u, p.maxLevel);
    EXPECT_NE(nullptr, p.setOnBattery) << "method 2 read from bytes binds the library";
  }
  ClearSettings();
  StoreRaw(L"Dev", REG_BINARY, Bytes({0, 0, 0, 0}));
  // Root key 0 leads to HKEY_CURRENT_USER, where the level is looked for below.
  StoreRaw(L"Key", REG_BINARY, Bytes({0, 0, 0, 0}));
  StoreRaw(L"Cpl", REG_EXPAND_SZ, TextBytes(kBranch, true));
  StoreRaw(L"RNB", REG_EXPAND_SZ, TextBytes(kBattery, true));
  DeviceProfile p;
  ASSERT_EQ(1, p.Load());
  EXPECT_STREQ(kBranch, p.keyPath);
  // Min and Max are no longer stored, so this new profile has its default range of 1 to 7, and 4
  // lies within it.
  EXPECT_EQ(1, p.SetLevel(4));
  DWORD v = 0;
  EXPECT_TRUE(GetDword(HKEY_CURRENT_USER, kBranch, kBattery, &v));
  EXPECT_EQ(4u, v);
  DeleteTree(HKEY_CURRENT_USER, kBranch);
}

TEST(DeviceProfile, LoadTakesEveryStoredRootKeyAsItStands) {
  Fresh fresh;
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Key", 7);
  DeviceProfile p;
  ASSERT_EQ(1, p.Load());
  EXPECT_EQ(7u, p.rootKey);  // the level operations refuse it (level access tests)
}

TEST(DeviceProfile, LoadBindsVendorLibraryForMethod2AndFreesItOtherwise) {
  Fresh fresh;
  // A library left loaded by an earlier test would make the later checks for its absence fail for
  // a reason that has nothing to do with this profile.
  ASSERT_EQ(nullptr, GetModuleHandleW(L"iPAQUtil.dll"));
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", VendorLibrary);
  {
    DeviceProfile p;
    ASSERT_EQ(1, p.Load());
    EXPECT_NE(nullptr, p.vendorModule);
    EXPECT_EQ(p.vendorModule, GetModuleHandleW(L"iPAQUtil.dll"));
    EXPECT_NE(nullptr, p.setOnPower);
    EXPECT_NE(nullptr, p.setOnBattery);
    EXPECT_NE(nullptr, p.getOnPower);
    EXPECT_NE(nullptr, p.getOnBattery);
    // Compares with the exported address itself, because a pointer that is merely not null could
    // still belong to another of the four functions.
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(p.vendorModule,
                                                     "iPAQGetOnBatteryBrightnessLevel")),
              reinterpret_cast<void*>(p.getOnBattery));
    // Loading again rebinds without taking a second reference.
    ASSERT_EQ(1, p.Load());
    EXPECT_NE(nullptr, p.vendorModule);
    SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", RegistryAndDriver);
    ASSERT_EQ(1, p.Load());
    EXPECT_EQ(nullptr, p.vendorModule);
    EXPECT_EQ(nullptr, p.setOnPower);
    EXPECT_EQ(nullptr, p.getOnBattery);
    // Windows keeps a module loaded until its last reference is freed. Its absence after this
    // single release shows that the two loads with method 2 held one reference between them.
    EXPECT_EQ(nullptr, GetModuleHandleW(L"iPAQUtil.dll"));
  }
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", VendorLibrary);
  {
    // No load with another method follows this time, so only the destructor is left to free the
    // library.
    DeviceProfile p;
    ASSERT_EQ(1, p.Load());
    ASSERT_NE(nullptr, GetModuleHandleW(L"iPAQUtil.dll"));
  }
  EXPECT_EQ(nullptr, GetModuleHandleW(L"iPAQUtil.dll")) << "the destructor releases it";
}

TEST(DeviceProfile, BindVendorLibraryFailures) {
  Fresh fresh;
  ASSERT_TRUE(Device(L"ipaq=off"));
  DeviceProfile p;
  EXPECT_EQ(0, p.BindVendorLibrary());
  // This failure holds no module, while the next one also answers 0 but does hold one. The return
  // value alone does not tell whether there is something to release.
  EXPECT_EQ(nullptr, p.vendorModule);

  // A library with none of the four stays loaded until the next release.
  ASSERT_TRUE(ReplaceSystemLibrary(L"partial_ipaq_none.dll", L"iPAQUtil.dll"));
  EXPECT_EQ(0, p.BindVendorLibrary());
  EXPECT_NE(nullptr, p.vendorModule);
  EXPECT_NE(nullptr, GetModuleHandleW(L"iPAQUtil.dll"));
  EXPECT_EQ(nullptr, p.setOnPower);
  EXPECT_EQ(nullptr, p.getOnBattery);
  // Has to come before the next replacement: Windows does not let the file of a loaded library be
  // overwritten.
  p.ReleaseVendorLibrary();
  EXPECT_EQ(nullptr, GetModuleHandleW(L"iPAQUtil.dll"));

  // One function is enough to count as bound.
  ASSERT_TRUE(ReplaceSystemLibrary(L"partial_ipaq_power_only.dll", L"iPAQUtil.dll"));
  // An answer of 1 does not mean that all four pointers are set. Both battery functions are null
  // here, so each pointer needs its own check before it is called.
  EXPECT_EQ(1, p.BindVendorLibrary());
  EXPECT_NE(nullptr, p.setOnPower);
  EXPECT_EQ(nullptr, p.setOnBattery);
  EXPECT_NE(nullptr, p.getOnPower);
  EXPECT_EQ(nullptr, p.getOnBattery);
  p.ReleaseVendorLibrary();
  EXPECT_EQ(nullptr, GetModuleHandleW(L"iPAQUtil.dll"));
}
