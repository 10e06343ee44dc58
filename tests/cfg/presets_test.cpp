/*
 * Checks the handheld brightness presets all the way from their table to the registry. Line turns
 * each record into text and compares it with the expected row at the same index, so a record and
 * its row have to change together. Search by OEM name, copying into a DeviceProfile and reading
 * the name from the simulated device each have their own test; the Acer case then runs them in
 * sequence through save, load and SetLevel. Index 0 is the record without a pattern, which the
 * search gives when nothing matches. Named presets run from 1 to kNamedPresetCount, so the loops
 * include that upper bound.
 */
#include <gtest/gtest.h>

#include <stdio.h>
#include <wchar.h>

#include <string>

#include "cfg/apply_preset.h"
#include "cfg/device_presets.h"
#include "cfg/oem_name.h"
#include "engine/device_profile.h"
#include "simulator/handheld_models.h"
#include "tests/support/handheld.h"

using namespace handheld;

namespace {

// Each record as one line: index|pattern|method|IoB|IoP|addend|min|max|step|
// root (0 HKCU, 1 HKLM)|battery name|power name|branch. Numbers other than
// zero in the three code columns are hexadecimal.
const wchar_t* const kExpected[kNamedPresetCount + 1] = {
      L"0||0|0|0|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"1|ACER|1|0x10008|0x10010|0|0|21|1|0|BacklightLuminanceLevel|ACBacklightLuminanceLevel|ControlPanel\\BackLight",
      L"2|ARTE|1|0x7|0x8|0|0|4|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"3|ASUS P5|3|0|0|0x10000|1|7|1|1|BatteryPower|ExternalPower|ControlPanel\\AsusSettings\\Backlight",
      L"4|ASUS P526|4|0xA201A004|0xA201A004|0x10000|1|7|1|1|BatteryPower|ExternalPower|ControlPanel\\AsusSettings\\Backlight",
      L"5|ASUS P527|4|0xA201A004|0xA201A004|0x10000|1|7|1|1|BatteryPower|ExternalPower|ControlPanel\\AsusSettings\\Backlight",
      L"6|ASUS P55|4|0xA201A004|0xA201A004|0x10000|1|7|1|1|BatteryPower|ExternalPower|ControlPanel\\AsusSettings\\Backlight",
      L"7|ASUS A6|1|0xA201A004|0xA201A004|0|6|255|1|0|BacklightIntensity|ACBacklightIntensity|ControlPanel\\BackLight",
      L"8|ASUS A69|1|0xA201A004|0xA201A004|0x10000000|6|255|1|1|BacklightIntensity|ACBacklightIntensity|HARDWARE\\DEVICEMAP\\BACKLIGHT",
      L"9|ASUS P7|4|0xA201A004|0xA201A004|0x10000|1|7|1|1|BatteryPower|ExternalPower|ControlPanel\\AsusSettings\\Backlight",
      L"10|DELL AXIM|1|0x7|0x8|0|0|9|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"11|XDA|1|0x10050|0x10048|0|0|10|1|0|BatteryBrigthness|ACBrightness|ControlPanel\\BackLight",
      L"12|ROVERPC|1|0x10050|0x10048|0|0|10|1|0|BatteryBrigthness|ACBrightness|ControlPanel\\BackLight",
      L"13|STONE|1|0x22B2EC|0x22B2EC|0|55|255|40|0|Brightness|Brightness|ControlPanel\\BackLight",
      L"14|ORSIO|1|0x10050|0x10048|0|0|10|1|0|BatteryBrigthness|ACBrightness|ControlPanel\\BackLight",
      L"15|G50|1|0x24321101|0x24321101|0|0|255|1|0|BacklightLevel|BacklightLevel|ControlPanel\\BackLight",
      L"16|M60|1|0x24321101|0x24321101|0|0|255|1|0|BacklightLevel|BacklightLevel|ControlPanel\\BackLight",
      L"17|X50|1|0x24321101|0x24321101|0|0|255|1|0|Backlight|Backlight|ControlPanel\\BackLight",
      L"18|X800V|1|0x24321101|0x24321101|0|0|255|1|0|Backlight|Backlight|ControlPanel\\BackLight",
      L"19|M800V|1|0x24321101|0x24321101|0|0|255|1|0|Backlight|Backlight|ControlPanel\\BackLight",
      L"20|X6|1|0x24321101|0x24321101|0|0|255|1|0|BacklightLevel|BacklightLevel|ControlPanel\\BackLight",
      L"21|IPAQ|2|0|0|0|0|100|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"22|IPAQ H22|0|0|0|0|0|60|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"23|IPAQ RX37|1|0x7|0x8|0|0|9|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"24|LOOX 7|0|0|0|0|0|9|1|0|BrightNess|BrightNess|ControlPanel\\BackLight",
      L"25|LOOX 5|1|0x2|0x2|0|0|10|1|0|Brightness|Brightness|ControlPanel\\BackLight",
      L"26|AXIM X|1|0x7|0x8|0|0|8|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"27|TOSHIBA E|0|0|0|0|0|10|1|0|BacklightLuminanceLevel|ACBacklightLuminanceLevel|ControlPanel\\BackLight",
      L"28|MIO|5|0x3000014|0x3000014|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"29|ELF0|1|0x7|0x8|0|1|4|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"30|HERALD|1|0x7|0x8|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"31|3300|1|0x7|0x8|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"32|3400|1|0x7|0x8|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"33|HERMES|1|0x220010|0x2200108|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"34|\x0425" L"7500|1|0x220010|0x2200108|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"35|G100|1|0x7|0x8|0|0|10|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"36|S200|1|0x2|0x2|0|0|4|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"37|WIZA|1|0x2|0x2|0|0|4|1|0|Brightness|ACBrightness|ControlPanel\\BackLight",
      L"38|I71|1|0x6|0x6|0|4|9|1|0|Brightness|Brightness|ControlPanel\\BackLight",
      L"39|MOBILEXP|1|0x22B2EC|0x22B2EC|0|0|4|1|0|BRIGHTNESS_SET|BRIGHTNESS_SET|ControlPanel\\BackLight",
};

std::wstring Hex(uint32_t v) {
  wchar_t b[16];
  // Zero goes out as a bare 0 because the expected rows write it without the 0x prefix. The
  // longest result, 0x and eight digits, takes 11 of the 16 characters with its terminator.
  if (v)
    swprintf(b, 16, L"0x%X", v);
  else
    swprintf(b, 16, L"0");
  return b;
}

std::wstring Line(int i, const DevicePreset& p) {
  // Record 0 has a null pattern, and appending a null pointer to a wstring is undefined, so it
  // becomes an empty field and the row starts "0||0". The two codes and the addend go through Hex
  // and the other numbers stay decimal: STONE gives "13|STONE|1|0x22B2EC|0x22B2EC|0|55|255|40|0"
  // before its names.
  return std::to_wstring(i) + L"|" + (p.pattern ? p.pattern : L"") + L"|" +
         std::to_wstring(p.method) + L"|" + Hex(p.batteryIoCode) + L"|" + Hex(p.powerIoCode) +
         L"|" + Hex(p.powerAddend) + L"|" + std::to_wstring(p.minLevel) + L"|" +
         std::to_wstring(p.maxLevel) + L"|" + std::to_wstring(p.step) + L"|" +
         std::to_wstring(p.rootKey) + L"|" + p.batteryValueName + L"|" + p.powerValueName +
         L"|" + p.keyPath;
}

std::string Narrow(const std::wstring& w) {
  std::string s;
  // The conversion loses information: each character from 128 up becomes a question mark, so
  // record 34's pattern reads "?7500". Use the result for messages, not as the only proof that two
  // names are equal.
  for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
  return s;
}

}  // namespace

TEST(DevicePresets, EveryRecordHoldsItsModelsValues) {
  for (int i = 0; i <= kNamedPresetCount; ++i) {
    SCOPED_TRACE(i);
    // The narrow comparison gives a readable message but cannot tell one non-ASCII letter from
    // another; the wide one below it decides.
    EXPECT_EQ(Narrow(kExpected[i]), Narrow(Line(i, kDevicePresets[i])));
    EXPECT_EQ(std::wstring(kExpected[i]), Line(i, kDevicePresets[i]));
  }
  EXPECT_EQ(nullptr, kDevicePresets[0].pattern);
  // The Cyrillic Ha, not the Latin X.
  EXPECT_EQ(0x0425, kDevicePresets[34].pattern[0]);
  // The order of the letters matters here: the registry finds a value by its name, so a respelled
  // name would address a different value.
  EXPECT_STREQ(L"BatteryBrigthness", kDevicePresets[11].batteryValueName);
  EXPECT_STREQ(L"BrightNess", kDevicePresets[24].powerValueName);
}

TEST(DevicePresets, EveryNameFitsItsProfileField) {
  for (int i = 0; i <= kNamedPresetCount; ++i) {
    SCOPED_TRACE(i);
    const DevicePreset& p = kDevicePresets[i];
    // Strictly less leaves room for the terminator: the 25 characters of ACBacklightLuminanceLevel
    // need a field of at least 26.
    EXPECT_LT(wcslen(p.batteryValueName), size_t(DeviceProfile::kValueNameWidth));
    EXPECT_LT(wcslen(p.powerValueName), size_t(DeviceProfile::kValueNameWidth));
    EXPECT_LT(wcslen(p.keyPath), size_t(DeviceProfile::kKeyPathWidth));
  }
}

// Searching from the last record down: the more specific pattern, placed
// later, wins over the general one.
TEST(DevicePresets, FindPresetTakesTheLastRecordThatOccurs) {
  // HP IPAQ RX3715 contains both IPAQ (21) and IPAQ RX37 (23), and the higher index wins. Where
  // the pattern stands in the name does not count, so XDA HERMES and HERMES XDA both give 33
  // rather than 11. X7500 with a Latin X matches nothing, and neither does a lower-case name,
  // since the search respects case; an empty or null name also gives 0.
  const struct {
    const wchar_t* oem;
    int want;
  } cases[] = {
      {L"HP IPAQ RX3715", 23},   {L"HP IPAQ H2210", 22},     {L"HP IPAQ HX2190", 21},
      {L"ASUS P527", 5},         {L"ASUS P526", 4},          {L"ASUS P552", 6},
      {L"ASUS P535", 3},         {L"ASUS A696", 8},          {L"ASUS A620", 7},
      {L"ASUS P750", 9},         {L"XDA HERMES", 33},        {L"HERMES XDA", 33},
      {L"X7500", 0},             {L"\x0425" L"7500", 34},    {L"ACER N300", 1},
      {L"TOSHIBA E800", 27},     {L"MIO P550", 28},          {L"ORVANE HANDHELD", 0},
      {L"", 0},                  {nullptr, 0},               {L"hp ipaq rx3715", 0},
  };
  for (const auto& c : cases) {
    // Narrow takes a wstring, which must not be built from a null pointer, so the null case gets a
    // label of its own.
    SCOPED_TRACE(c.oem ? Narrow(c.oem) : "null");
    EXPECT_EQ(c.want, FindPreset(c.oem));
  }
  // Each model's own pattern selects its record.
  for (int i = 1; i <= kNamedPresetCount; ++i)
    EXPECT_EQ(i, FindPreset(kDevicePresets[i].pattern)) << i;
}

TEST(ApplyPreset, CopiesEveryPresetFieldAndKeepsTheRest) {
  for (int i = 0; i <= kNamedPresetCount; ++i) {
    SCOPED_TRACE(i);
    const DevicePreset& want = kDevicePresets[i];
    DeviceProfile p;
    // With no terminator left in the name fields, the string comparisons below pass only if the
    // copy writes its own; a default-filled field could hide a missing one.
    wmemset(p.batteryValueName, L'x', DeviceProfile::kValueNameWidth);
    wmemset(p.powerValueName, L'x', DeviceProfile::kValueNameWidth);
    wmemset(p.keyPath, L'x', DeviceProfile::kKeyPathWidth);
    // These three fields have no counterpart in a preset. Distinct nonzero values make it visible
    // if applying a preset resets or swaps them.
    p.powerLevel = 5;
    p.registerAddress = 0x40C00020;
    p.previousLevel = 3;
    // Record 0 has no pattern to search by, so a name that contains none of the patterns selects
    // it.
    EXPECT_EQ(i, ApplyPreset(i ? want.pattern : L"NO SUCH MODEL", &p));
    EXPECT_EQ(DWORD(want.method), p.method);
    EXPECT_EQ(want.batteryIoCode, p.batteryIoCode);
    EXPECT_EQ(want.powerIoCode, p.powerIoCode);
    EXPECT_EQ(want.powerAddend, p.powerAddend);
    EXPECT_EQ(DWORD(want.minLevel), p.minLevel);
    EXPECT_EQ(DWORD(want.maxLevel), p.maxLevel);
    EXPECT_EQ(DWORD(want.step), p.step);
    EXPECT_EQ(DWORD(want.rootKey), p.rootKey);
    EXPECT_STREQ(want.batteryValueName, p.batteryValueName);
    EXPECT_STREQ(want.powerValueName, p.powerValueName);
    EXPECT_STREQ(want.keyPath, p.keyPath);
    EXPECT_EQ(5u, p.powerLevel);
    EXPECT_EQ(0x40C00020u, p.registerAddress);
    EXPECT_EQ(3u, p.previousLevel);
  }
}

TEST(OemName, IsReadFromTheDeviceInUpperCase) {
  Fresh fresh;
  const struct {
    const wchar_t* setting;
    const wchar_t* want;
    int preset;
  } cases[] = {
      {L"\"oem=hp iPAQ rx3715\"", L"HP IPAQ RX3715", 23},
      {L"\"oem=Qtek xda Hermes\"", L"QTEK XDA HERMES", 33},
      {L"oem=\x0445" L"7500", L"\x0425" L"7500", 34},
      {L"oem=x7500", L"X7500", 0},
      {L"oem=", L"", 0},
      // Nothing of what the field held before shows after an answer
      // without terminator.
      {L"\"oem=hp iPAQ rx3715\" oem-terminator=off", L"HP IPAQ RX3715", 23},
  };
  // The small Cyrillic letter 0x0445 must become 0x0425 to select record 34, while a Latin x
  // becomes X and selects 0. Upper-casing therefore has to cover more than ASCII.
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.setting));
    ASSERT_TRUE(Device(c.setting));
    // The name is a global that keeps its content between cases, so it is overwritten across its
    // whole width before each read.
    wmemset(OemName, L'?', kOemNameWidth);
    ReadOemName();
    EXPECT_STREQ(c.want, OemName);
    DeviceProfile p;
    EXPECT_EQ(c.preset, ApplyPreset(OemName, &p));
  }
}

// The 25-character power value name of the Acer preset goes whole through
// the apply, the next load and the engine's write on external power.
TEST(ApplyPreset, LongestValueNameReachesTheRegistryWhole) {
  Fresh fresh;
  const wchar_t kBranch[] = L"ControlPanel\\BackLight";
  // Values left in the branch could satisfy the checks below or break the one that expects no
  // shortened name.
  DeleteTree(HKEY_CURRENT_USER, kBranch);
  ASSERT_TRUE(Device(L"\"oem=ACER N300\""));
  // The read must follow the device setting, because ApplyPreset below works on whatever OemName
  // holds at that moment.
  ReadOemName();
  {
    // This profile ends with its block, so the one loaded afterwards can get the preset's values
    // only from what Save stored.
    DeviceProfile applied;
    ASSERT_EQ(1, ApplyPreset(OemName, &applied));
    ASSERT_EQ(1, applied.Save());
  }
  DeviceProfile loaded;
  ASSERT_EQ(1, loaded.Load());
  EXPECT_STREQ(L"BacklightLuminanceLevel", loaded.batteryValueName);
  EXPECT_STREQ(L"ACBacklightLuminanceLevel", loaded.powerValueName);
  EXPECT_STREQ(kBranch, loaded.keyPath);
  EXPECT_EQ(DWORD(RegistryAndDriver), loaded.method);

  ASSERT_TRUE(Device(L"power=external"));
  // On external power the level goes to the value named by powerValueName. 17 lies within the
  // preset's range of 0 to 21.
  loaded.SetLevel(17);
  DWORD level = 0;
  EXPECT_TRUE(GetDword(HKEY_CURRENT_USER, kBranch, L"ACBacklightLuminanceLevel", &level));
  EXPECT_EQ(17u, level);
  // This is the same name one character short, 24 instead of 25, as a field too narrow by one
  // would have stored it.
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, kBranch, L"ACBacklightLuminanceLeve"));

  ASSERT_TRUE(Device(L"power=battery"));
  // A level other than 17 shows that this write reached the battery value, since the variable
  // still holds 17 from the read before.
  loaded.SetLevel(4);
  EXPECT_TRUE(GetDword(HKEY_CURRENT_USER, kBranch, L"BacklightLuminanceLevel", &level));
  EXPECT_EQ(4u, level);
}

// The simulated handheld's models: one per named preset, under the preset's
// name, each reporting an OEM name that selects that preset once upper-cased
// as the device page reads it -- and no other, though many contain the
// names of earlier records.
TEST(HandheldModels, EachModelsOemNameSelectsItsOwnPreset) {
  // The loop indexes the models by the preset count, so a difference has to stop the test before
  // it reads past the end of the array.
  ASSERT_EQ(kNamedPresetCount, hw::kModelCount);
  for (int n = 1; n <= kNamedPresetCount; ++n) {
    // The models have no entry for record 0, so preset n sits at n - 1, while FindModel answers
    // with the preset's own number.
    const hw::HandheldModel& m = hw::kModels[n - 1];
    EXPECT_STREQ(kDevicePresets[n].pattern, m.name);
    EXPECT_EQ(n, hw::FindModel(m.name));
    wchar_t upper[64];
    wcsncpy(upper, m.oem, 63);
    // wcsncpy adds no terminator when the source fills all 63 characters, and wcslen below needs
    // one.
    upper[63] = 0;
    CharUpperBuffW(upper, static_cast<DWORD>(wcslen(upper)));
    EXPECT_EQ(n, FindPreset(upper)) << n;
  }
}
