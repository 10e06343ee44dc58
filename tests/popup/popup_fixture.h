// Shared by the popup's screen tests: a fresh handheld of the chosen screen
// size with its Today screen and taskbar up, a profile that keeps the level
// in the registry branch the platform backlight driver reads, the bar drawn
// without skin in colours that tell its parts apart, and the installed
// popup.exe started on the screen as a hardware button would start it.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"

namespace popuptest {

const wchar_t kPopupClass[] = L"BrelPopup_cLass";
const wchar_t kMenuBarClass[] = L"menu_worker";
const wchar_t kBranch[] = L"ControlPanel\\BackLight";
const wchar_t kLevelValue[] = L"Brightness";
const std::wstring kInstall = handheld::kInstallFolder;
const std::wstring kPopup = kInstall + L"popup.exe";

// Distinct colours: the bar's slots 0 to 4 and the popup's 6 and 7.
const COLORREF kBarLeft = RGB(255, 0, 0), kBarRight = RGB(0, 255, 0), kBarFrame = RGB(0, 0, 255),
               kThumb = RGB(255, 0, 255), kThumbFrame = RGB(255, 255, 0),
               kBackground = RGB(30, 200, 190), kTitle = RGB(150, 0, 90);

struct ScreenSize {
  int width, height;
  bool large() const { return width > 320; }
  int barHeight() const { return large() ? 52 : 26; }  // taskbar and menu bar
  std::wstring name() const { return large() ? L"large" : L"small"; }
};
const ScreenSize kSmall = {240, 320}, kLarge = {480, 640};

inline void SetSetting(const wchar_t* name, DWORD value) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, name, value);
}
inline void SetSettingText(const wchar_t* name, const std::wstring& text) {
  handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, name, text);
}
inline void SetLevel(DWORD level) { handheld::SetDword(HKEY_CURRENT_USER, kBranch, kLevelValue, level); }
inline DWORD Level() {
  DWORD v = 0xDEADBEEF;
  handheld::GetDword(HKEY_CURRENT_USER, kBranch, kLevelValue, &v);
  return v;
}
// The levels the popup wrote through "BKL1:", in order (method 1 hands the
// driver the level in its second control call).
std::vector<DWORD> WrittenLevels();

// Pixels of that colour in the part of the shot inside r.
int CountColour(const today_screen::Image& shot, const RECT& r, COLORREF colour);
RECT WindowRect(HWND window);

// A file put aside for a test and put back after it.
class FileAside {
 public:
  explicit FileAside(const std::wstring& path);
  ~FileAside();
  FileAside(const FileAside&) = delete;
  FileAside& operator=(const FileAside&) = delete;

 private:
  std::wstring path_, kept_;
};

// A skin folder next to the popup, removed after the test.
class SkinFolder {
 public:
  explicit SkinFolder(const std::wstring& name);
  ~SkinFolder();
  SkinFolder(const SkinFolder&) = delete;
  SkinFolder& operator=(const SkinFolder&) = delete;
  // A 32-bit bitmap of one colour (0xAARRGGBB).
  bool Bitmap(const wchar_t* file, int width, int height, uint32_t argb);
  bool Raw(const wchar_t* file, const std::vector<uint8_t>& bytes);

 private:
  std::wstring folder_;
};

class PopupTest : public ::testing::Test {
 protected:
  explicit PopupTest(ScreenSize screen = kSmall);
  void SetUp() override;
  void TearDown() override;

  // Starts popup.exe on the screen; its window once visible, or 0.
  HWND StartPopup();
  // A second start of the program, waited for; its exit code.
  long StartAgain();
  // Waits for the first popup's process to end; its exit code, or -1.
  long WaitForExit(DWORD timeoutMs = 5000);
  // Milliseconds from now until no popup window is left, or the wait's end.
  DWORD MillisecondsUntilGone(DWORD timeoutMs);
  // The whole screen, saved as "popup_NAME_SIZE.png".
  today_screen::Image Shot(const std::wstring& name);
  // A tap on the popup at client point (x, y).
  void TapPopup(int x, int y);
  // Signals "LumoraNSEv" as the configuration program does after an apply.
  // The test holds the event, as the running program does, so a signal
  // given before the popup opened it is not lost with the last handle.
  void SignalApply();
  // True while "LumoraNSEv" is set.
  bool ApplyPending();

  ScreenSize screen;
  HWND popup = nullptr;
  HANDLE process = nullptr;

 private:
  HANDLE settingsEvent_ = nullptr;
  handheld::Fresh fresh_;
};

}  // namespace popuptest
