/*
 * Builds settings keys that range from plausible to absurd and writes them to the registry. Next
 * passes each row of the name table to Make, which draws presence, type and size; Content then
 * fills the bytes, with Number supplying integers. These draws share one generator with
 * LevelcmdArguments, so a seed repeats a run only while the calls, and the draws inside them, keep
 * their order.
 */
#include "random_settings.h"

#include <string.h>

#include "tests/support/handheld.h"

namespace whole {

namespace {

struct Name {
  const wchar_t* name;
  // In bytes: 48 holds 23 wide characters and a terminator, and kTexts has alphabet runs of 23 and
  // 24 letters that fall on either side of that.
  int fieldBytes;
  bool text;
};
// Profile, remembered levels, view settings, with the widths of their fields.
const Name kNames[] = {
    {L"RNB", 48, true},   {L"RNP", 48, true},   {L"Cpl", 96, true},   {L"Key", 4, false},
    {L"Dev", 4, false},   {L"IoB", 4, false},   {L"IoP", 4, false},   {L"ACc", 4, false},
    {L"Min", 4, false},   {L"Max", 4, false},   {L"Stp", 4, false},   {L"Pwr", 4, false},
    {L"Prv", 4, false},   {L"Pxa", 4, false},   {L"Pxa_PWR", 4, false}, {L"Pxa_BAT", 4, false},
    {L"Skn", 48, true},   {L"FnN", 64, true},   {L"Fnt", 4, false},   {L"STr", 4, false},
    {L"Sld", 4, false},   {L"Uns", 4, false},   {L"UAl", 4, false},   {L"MHg", 4, false},
    {L"Cl0", 4, false},   {L"Cl1", 4, false},   {L"Cl2", 4, false},   {L"Cl3", 4, false},
    {L"Cl4", 4, false},   {L"Cl5", 4, false},   {L"Cl6", 4, false},   {L"Cl7", 4, false},
    {L"Page", 4, false},  {L"Device", 4, false}, {L"Lng", 4, false},  {L"Pop_Menu", 4, false},
    {L"ShowOK", 4, false}, {L"Pop_Keys", 4, false}, {L"Pop_Hide", 4, false},
};

const DWORD kTypes[] = {REG_DWORD, REG_SZ,   REG_BINARY,           REG_EXPAND_SZ, REG_MULTI_SZ,
                        REG_NONE,  REG_QWORD, REG_DWORD_BIG_ENDIAN, REG_LINK,      0x7FFF1234};

// Texts a person or a tool might store, and a few that mean harm.
const wchar_t* const kTexts[] = {
    L"", L"small", L"large", L"Tahoma", L"Brightness", L"ACBrightness",
    L"ControlPanel\\BackLight", L"Software\\LumoraFuzz\\Branch", L"Software\\LumoraFuzz\\A\\B\\C",
    L"..\\..\\..\\windows", L"C:\\windows\\system32", L"\\\\server\\share", L"%SystemRoot%",
    L"abcdefghijklmnopqrstuvw", L"abcdefghijklmnopqrstuvwx",
    L"Software\\LumoraFuzz\\abcdefghijklmnopqrstuvwxyz0123456789", L"CON", L"bt\\..\\small"};

const DWORD kNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 21, 55, 100, 255, 256, 1025,
                          0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 0x10000, 0x40B00014};

}  // namespace

DWORD RandomSettings::Number(const wchar_t* name) {
  // The method and the root mostly name real ones, so the deliverables go
  // down every access path.
  if (!wcscmp(name, L"Dev") && Below(4)) {
    const DWORD methods[] = {0, 1, 2, 3, 4, 5, 100};
    return methods[Below(7)];
  }
  // Three draws in four give 0 or 1, the roots LevelBranch knows; the rest fall through, so other
  // roots occur too.
  if (!wcscmp(name, L"Key") && Below(4)) return Below(2);
  if (Below(2)) return kNumbers[Below(sizeof kNumbers / sizeof kNumbers[0])];
  return static_cast<DWORD>(random_());
}

std::vector<BYTE> RandomSettings::Content(size_t size, bool text, const wchar_t* name) {
  std::vector<BYTE> data(size, 0);
  unsigned kind = Below(4);
  if (text && kind < 2) {
    // The copy stops at size, so a short buffer cuts the text before its terminator: "small" needs
    // 12 bytes, and 8 keep only "smal". A longer buffer stays zero after the text.
    const wchar_t* t = kTexts[Below(sizeof kTexts / sizeof kTexts[0])];
    memcpy(data.data(), t, std::min(size, (wcslen(t) + 1) * 2));
  } else if (!text && kind < 2 && size >= 4) {
    DWORD v = Number(name);
    memcpy(data.data(), &v, 4);
  } else {
    for (BYTE& b : data) b = static_cast<BYTE>(random_());
  }
  return data;
}

StoredValue RandomSettings::Make(const wchar_t* name, int fieldBytes, bool text) {
  StoredValue v;
  v.name = name;
  if (Below(8) == 0) return v;  // missing
  v.present = true;
  // One draw steers both type and size: 0 to 3 give the expected type with an ordinary size, 4 and
  // 5 a type from the table with an ordinary size, 6 to 9 a type and a size both picked from the
  // tables.
  unsigned pick = Below(10);
  v.type = pick < 4 ? (text ? REG_SZ : REG_DWORD) : kTypes[Below(sizeof kTypes / sizeof kTypes[0])];
  // For a 48-byte field these include 46, 48 and 50. Below(300) draws even when pick is under 6
  // and the array goes unused, so moving it would change what a seed yields.
  size_t sizes[] = {0, 1, 2, 3, 4, 5, 8, size_t(fieldBytes) - 2, size_t(fieldBytes),
                    size_t(fieldBytes) + 2, size_t(Below(300))};
  size_t size = pick < 6 ? (text ? (1 + Below(fieldBytes / 2)) * 2 : 4)
                         : sizes[Below(sizeof sizes / sizeof sizes[0])];
  if (Below(40) == 0) size = 4096 + Below(60000);  // huge
  // Exactly 1 MB, the largest value Take still copies whole.
  if (Below(800) == 0) size = 1 << 20;             // very huge
  v.data = Content(size, text, name);
  return v;
}

std::vector<StoredValue> RandomSettings::Next() {
  std::vector<StoredValue> values;
  for (const Name& n : kNames) values.push_back(Make(n.name, n.fieldBytes, n.text));
  return values;
}

std::wstring RandomSettings::LevelcmdArguments() {
  const wchar_t* const forms[] = {L"", L"+", L"-", L"m", L"max", L"-3", L"+-", L"12", L"0",
                                  L"4294967295", L"  7", L"x", L"1 7", L"7 4 1", L"5 5 3",
                                  L"1 4 7 10", L"\"1 2\" 3", L"-5 -1"};
  if (Below(6)) return forms[Below(sizeof forms / sizeof forms[0])];
  std::wstring garbage;
  // Four times in five 0 to 19 characters, otherwise 2000 to 29999, each from space to tilde and
  // so possibly a quote.
  size_t length = Below(5) ? Below(20) : 2000 + Below(28000);
  for (size_t i = 0; i < length; ++i) garbage += static_cast<wchar_t>(L' ' + Below(95));
  return garbage;
}

void StoreSettings(const std::vector<StoredValue>& values) {
  // The old tree goes first, or a value drawn as missing would survive from the key before.
  handheld::DeleteTree(HKEY_LOCAL_MACHINE, handheld::kSettings);
  HKEY key;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, handheld::kSettings, 0, nullptr, 0, KEY_WRITE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return;
  for (const StoredValue& v : values)
    if (v.present)
      RegSetValueExW(key, v.name.c_str(), 0, v.type, v.data.empty() ? nullptr : v.data.data(),
                     static_cast<DWORD>(v.data.size()));
  RegCloseKey(key);
}

}  // namespace whole
