// Shared by the engine tests: a fresh handheld for each test, the branch the
// platform backlight driver reads, and libraries put in place of the
// handheld's own.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device_profile.h"
#include "tests/support/handheld.h"

namespace enginetest {

// Where the handheld's backlight driver reads its levels by default.
const wchar_t kBranch[] = L"ControlPanel\\BackLight";
const wchar_t kBattery[] = L"Brightness";
const wchar_t kPower[] = L"ACBrightness";

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { handheld::DeleteTree(HKEY_CURRENT_USER, kBranch); }
  // A registry-family profile on the branch the driver reads.
  void UseDriverBranch(DWORD method) {
    p.method = method;
    p.rootKey = 0;
    wcscpy(p.keyPath, kBranch);
    wcscpy(p.batteryValueName, kBattery);
    wcscpy(p.powerValueName, kPower);
  }
  handheld::Fresh fresh;
  DeviceProfile p;
};

inline bool StartsWith(const std::wstring& s, const wchar_t* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The backlight driver runs on its own: waits until it has recorded taking
// a level (or the time is up) and answers the record.
inline std::vector<std::wstring> CallsAfterDriver(DWORD milliseconds = 3000) {
  std::vector<std::wstring> calls = handheld::Calls();
  for (DWORD waited = 0; waited < milliseconds; waited += 20) {
    if (!calls.empty() && StartsWith(calls.back(), L"BackLightChangeEvent")) break;
    Sleep(20);
    calls = handheld::Calls();
  }
  return calls;
}

// The record after a pause long enough for the driver to have answered an
// event, for tests that show no event was set.
inline std::vector<std::wstring> CallsAfterPause() {
  Sleep(200);
  return handheld::Calls();
}

inline int CountStartingWith(const std::vector<std::wstring>& calls, const wchar_t* prefix) {
  int n = 0;
  for (const std::wstring& c : calls) n += StartsWith(c, prefix);
  return n;
}

// Puts a library built beside this test program in place of a system
// library; the next handheld reset puts the real one back.
inline bool ReplaceSystemLibrary(const wchar_t* builtName, const wchar_t* systemName) {
  wchar_t self[MAX_PATH], system[MAX_PATH];
  if (!GetModuleFileNameW(nullptr, self, MAX_PATH) || !GetSystemDirectoryW(system, MAX_PATH))
    return false;
  std::wstring from(self);
  from.erase(from.find_last_of(L'\\') + 1);
  from += builtName;
  std::wstring to = std::wstring(system) + L"\\" + systemName;
  return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

}  // namespace enginetest
