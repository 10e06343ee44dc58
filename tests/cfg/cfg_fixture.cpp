/*
 * Puts each Cfg test between a device reset before and after, and reads back what the program left
 * in the registry. SetUp readies the device, the settings key, the event and the Today screen in
 * that order; a test then starts Cfg through StartCfg, and TearDown undoes it all. The value
 * readers share ReadValue, which opens and closes the key on each call, so they see the registry
 * as it is at that moment.
 */
#include "tests/cfg/cfg_fixture.h"

#include <algorithm>
#include <vector>

#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_test {

const Screen kSmall = {L"screen=240x320", 240, 320};
const Screen kLarge = {L"screen=480x640", 480, 640};

namespace {

bool ReadValue(const wchar_t* path, const wchar_t* name, DWORD* type, std::vector<BYTE>* data) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD bytes = 0;
  // Asks for the size first, with no buffer, so that the second call can fill one of exactly that
  // length.
  bool ok = RegQueryValueExW(key, name, nullptr, type, nullptr, &bytes) == ERROR_SUCCESS;
  if (ok) {
    data->assign(bytes, 0);
    ok = RegQueryValueExW(key, name, nullptr, type, data->data(), &bytes) == ERROR_SUCCESS;
  }
  RegCloseKey(key);
  return ok;
}

DWORD Dword(const wchar_t* path, const wchar_t* name, DWORD missing) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (!ReadValue(path, name, &type, &data) || type != REG_DWORD || data.size() != 4) return missing;
  DWORD v;
  memcpy(&v, data.data(), 4);
  return v;
}

std::wstring Text(const wchar_t* path, const wchar_t* name) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (!ReadValue(path, name, &type, &data) || type != REG_SZ) return L"<missing>";
  // The stored size counts bytes and usually the terminator: "ab" takes 6 bytes, giving 3 units,
  // and the loop below drops the trailing null.
  std::wstring s(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
  while (!s.empty() && s.back() == 0) s.pop_back();
  return s;
}

}  // namespace

DWORD Setting(const wchar_t* name, DWORD missing) { return Dword(handheld::kSettings, name, missing); }
std::wstring SettingText(const wchar_t* name) { return Text(handheld::kSettings, name); }
DWORD TodayValue(const wchar_t* name, DWORD missing) { return Dword(kTodayItemKey, name, missing); }
std::wstring TodayText(const wchar_t* name) { return Text(kTodayItemKey, name); }

std::wstring SettingsDump() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, handheld::kSettings, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return L"<no key>";
  std::vector<std::wstring> lines;
  for (DWORD i = 0; i < 256; ++i) {
    wchar_t name[256];
    // RegEnumValueW overwrites units with the name's length, so it must be set back to the full
    // buffer size for each value.
    DWORD units = 256, type = 0, bytes = 0;
    if (RegEnumValueW(key, i, name, &units, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) break;
    std::vector<BYTE> data;
    ReadValue(handheld::kSettings, name, &type, &data);
    // A DWORD is type 4 and a string type 1, so Lng set to 1 gives "Lng=4:1".
    std::wstring line = std::wstring(name) + L"=" + std::to_wstring(type) + L":";
    if (type == REG_DWORD && data.size() == 4) {
      DWORD v;
      memcpy(&v, data.data(), 4);
      line += std::to_wstring(v);
    } else if (type == REG_SZ) {
      line += Text(handheld::kSettings, name);
    } else {
      line += std::to_wstring(data.size()) + L" bytes";
    }
    lines.push_back(line);
  }
  RegCloseKey(key);
  // Enumeration order is not guaranteed; sorting lets two dumps be compared as text.
  std::sort(lines.begin(), lines.end());
  std::wstring all;
  for (const auto& l : lines) all += l + L"\n";
  return all;
}

void CfgTest::SetUp() {
  ASSERT_TRUE(handheld::Device(L"reset"));
  ASSERT_TRUE(handheld::Device(screen().setting));
  handheld::ClearSettings();
  // Manual reset, so EventSet can look without clearing the signal. If the named event already
  // exists this opens it, signal included, hence the reset that follows.
  event_ = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  ResetEvent();
  ASSERT_TRUE(today_screen::Start());
}

void CfgTest::TearDown() {
  cfg_.reset();
  today_screen::Stop();
  if (event_) CloseHandle(event_);
  handheld::ClearSettings();
  handheld::Device(L"reset");
}

cfg_driver::Cfg& CfgTest::StartCfg() {
  // A driver left from an earlier call is destroyed here, before the new one starts its program.
  cfg_.reset(new cfg_driver::Cfg);
  EXPECT_TRUE(cfg_->Start()) << "Cfg did not show its sheet";
  return *cfg_;
}

void CfgTest::CancelCfg() {
  cfg_->TapCancel();
  EXPECT_EQ(cfg_->WaitForExit(), 0);
}

bool CfgTest::EventSet() const { return event_ && WaitForSingleObject(event_, 0) == WAIT_OBJECT_0; }
void CfgTest::ResetEvent() const {
  // The :: picks the Windows function; without it the name would find this method.
  if (event_) ::ResetEvent(event_);
}

today_screen::Image CfgTest::Shot(const std::string& name) const {
  today_screen::Image shot;
  EXPECT_TRUE(handheld_screen::Grab(&shot));
  std::string full = name + (screen().width > 320 ? "_large" : "_small");
  shot.Save(std::wstring(full.begin(), full.end()).c_str());
  return shot;
}

}  // namespace cfg_test
