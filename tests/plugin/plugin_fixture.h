// Shared by the plug-in tests: a fresh handheld whose profile keeps its
// level in the branch the platform backlight driver reads, the bar drawn
// without skin in colours that tell its parts apart, and skin files made on
// the spot.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_host.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/solid_bitmap.h"

namespace itemtest {

const wchar_t kBranch[] = L"ControlPanel\\BackLight";
const wchar_t kBatteryValue[] = L"Brightness";
const wchar_t kPowerValue[] = L"ACBrightness";
const wchar_t kInstall[] = L"C:\\Program Files\\Orvane\\Lumora\\";

// Distinct colours for the colour slots 0 to 4 of the drawing without skin.
const COLORREF kBarLeft = RGB(255, 0, 0), kBarRight = RGB(0, 255, 0), kBarFrame = RGB(0, 0, 255),
               kThumb = RGB(255, 0, 255), kThumbFrame = RGB(255, 255, 0);

inline void SetSetting(const wchar_t* name, DWORD value) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, name, value);
}
inline void SetSettingText(const wchar_t* name, const std::wstring& text) {
  handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, name, text);
}
inline DWORD Setting(const wchar_t* name) {
  DWORD v = 0xDEADBEEF;
  handheld::GetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, name, &v);
  return v;
}

// The level as the engine keeps it for the registry-and-driver method.
inline void SetStoredLevel(DWORD level, const wchar_t* name = kBatteryValue) {
  handheld::SetDword(HKEY_CURRENT_USER, kBranch, name, level);
}
inline DWORD StoredLevel(const wchar_t* name = kBatteryValue) {
  DWORD v = 0xDEADBEEF;
  handheld::GetDword(HKEY_CURRENT_USER, kBranch, name, &v);
  return v;
}

// Signals the settings-changed event as the configuration program does.
inline void SignalSettingsChanged() {
  HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  ASSERT_NE(nullptr, e);
  SetEvent(e);
  CloseHandle(e);
}

class PluginTest : public ::testing::Test {
 protected:
  PluginTest() {
    handheld::DeleteTree(HKEY_CURRENT_USER, kBranch);
    SetSetting(L"Dev", 1);  // registry values, "BKL1:", BackLightChangeEvent
    SetSetting(L"Key", 0);  // HKEY_CURRENT_USER
    SetSettingText(L"Cpl", kBranch);
    SetSettingText(L"RNB", kBatteryValue);
    SetSettingText(L"RNP", kPowerValue);
    SetSettingText(L"Skn", L"");
    SetSetting(L"Uns", 0);
    SetSetting(L"Sld", 1);  // rectangle thumb
    const COLORREF colours[] = {kBarLeft, kBarRight, kBarFrame, kThumb, kThumbFrame};
    for (int i = 0; i < 5; ++i) SetSetting((L"Cl" + std::to_wstring(i)).c_str(), colours[i]);
    SetStoredLevel(4);
  }
  handheld::Fresh fresh;
};

// A 32-bit bottom-up bitmap file of one colour (0xAARRGGBB), in the skin
// folder NAME under folder, as file FILE ("left.bmp").
inline bool WriteSkinBitmap(const std::wstring& folder, const std::wstring& name,
                            const wchar_t* file, int width, int height, uint32_t argb) {
  std::wstring dir = folder + name;
  CreateDirectoryW(dir.c_str(), nullptr);
  return handheld::WriteBytes(dir + L"\\" + file, handheld::SolidBitmap(width, height, argb));
}

inline void RemoveSkin(const std::wstring& folder, const std::wstring& name) {
  for (const wchar_t* f : {L"icon.bmp", L"left.bmp", L"right.bmp", L"sldr.bmp"})
    DeleteFileW((folder + name + L"\\" + f).c_str());
  RemoveDirectoryW((folder + name).c_str());
}

}  // namespace itemtest
