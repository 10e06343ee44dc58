/*
 * Puts the handheld into a known state for each popup test, starts the program on it and reads
 * back what it drew, wrote and returned. SetUp writes the settings and creates the settings event
 * before it starts the Today screen; StartPopup then fills the handles that TapPopup and
 * WaitForExit work on, and TearDown closes what is left. FileAside and SkinFolder change the disk
 * in their constructors and undo it in their destructors, so their effect lasts as long as their
 * scope.
 */
#include "popup_fixture.h"

#include <stdio.h>
#include <wchar.h>

#include "tests/support/files.h"
#include "tests/support/solid_bitmap.h"

namespace popuptest {

std::vector<DWORD> WrittenLevels() {
  std::vector<DWORD> levels;
  for (const std::wstring& c : handheld::Calls()) {
    if (c.rfind(L"DeviceIoControl BKL1:", 0) != 0 || c.find(L"insize=4 outsize=0") == std::wstring::npos)
      continue;
    size_t at = c.find(L"in=");
    // The search for "in=" passes over "insize=", and wcstoul stops at the first non-digit, so
    // "in=5" gives 5.
    if (at != std::wstring::npos) levels.push_back(wcstoul(c.c_str() + at + 3, nullptr, 10));
  }
  return levels;
}

int CountColour(const today_screen::Image& shot, const RECT& r, COLORREF colour) {
  int n = 0;
  // Right and bottom are exclusive and parts off the shot are skipped: in a shot 240 wide, a
  // rectangle from 230 to 250 counts columns 230 to 239.
  for (int y = r.top; y < r.bottom && y < shot.height; ++y)
    for (int x = r.left; x < r.right && x < shot.width; ++x)
      if (y >= 0 && x >= 0 && shot.At(x, y) == colour) ++n;
  return n;
}

RECT WindowRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

FileAside::FileAside(const std::wstring& path) : path_(path), kept_(path + L".aside") {
  if (!MoveFileExW(path_.c_str(), kept_.c_str(), MOVEFILE_REPLACE_EXISTING)) kept_.clear();
}

FileAside::~FileAside() {
  // Fifty tries 20 ms apart give the file about a second to come free.
  for (int i = 0; i < 50 && GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES &&
                  !DeleteFileW(path_.c_str());
       ++i)
    Sleep(20);  // a library may still be loaded by a popup that is ending
  if (!kept_.empty()) MoveFileExW(kept_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
}

SkinFolder::SkinFolder(const std::wstring& name) : folder_(kInstall + name) {
  CreateDirectoryW(folder_.c_str(), nullptr);
}

SkinFolder::~SkinFolder() {
  for (const wchar_t* f : {L"icon.bmp", L"left.bmp", L"right.bmp", L"sldr.bmp"})
    DeleteFileW((folder_ + L"\\" + f).c_str());
  // Succeeds only on an empty folder, so a file under any other name would keep it on disk.
  RemoveDirectoryW(folder_.c_str());
}

bool SkinFolder::Raw(const wchar_t* file, const std::vector<uint8_t>& bytes) {
  return handheld::WriteBytes(folder_ + L"\\" + file, bytes);
}

bool SkinFolder::Bitmap(const wchar_t* file, int width, int height, uint32_t argb) {
  return Raw(file, handheld::SolidBitmap(width, height, argb));
}

PopupTest::PopupTest(ScreenSize size) : screen(size) {}

void PopupTest::SetUp() {
  if (screen.large()) {
    ASSERT_TRUE(handheld::Device(L"screen=480x640"));
  }
  handheld::DeleteTree(HKEY_CURRENT_USER, kBranch);
  SetSetting(L"Dev", 1);  // registry value, "BKL1:", BackLightChangeEvent
  SetSetting(L"Key", 0);  // HKEY_CURRENT_USER
  SetSettingText(L"Cpl", kBranch);
  SetSettingText(L"RNB", kLevelValue);
  SetSettingText(L"RNP", L"ACBrightness");
  SetSettingText(L"Skn", L"");
  SetSetting(L"Uns", 0);
  SetSetting(L"Sld", 1);  // rectangle thumb
  SetSetting(L"Fnt", 11 + 256);  // 11 pixels, bold, not smoothed: exact colours
  const COLORREF colours[] = {kBarLeft, kBarRight, kBarFrame, kThumb,
                              kThumbFrame, RGB(0, 0, 0), kBackground, kTitle};
  // The index is the slot, so the array's order matters: colours[6], kBackground, becomes "Cl6".
  for (int i = 0; i < 8; ++i) SetSetting((L"Cl" + std::to_wstring(i)).c_str(), colours[i]);
  SetSetting(L"Pop_Hide", 0);  // tests that time the close say so
  SetLevel(4);
  settingsEvent_ = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  // CreateEventW ignores the initial state when the event already exists, so an earlier signal is
  // cleared here.
  ResetEvent(settingsEvent_);
  ASSERT_TRUE(today_screen::Start());
}

void PopupTest::TearDown() {
  // Whatever a failed test left open goes, and the next test starts clean.
  for (int i = 0; i < 3; ++i) {
    HWND left = handheld_screen::Find(kPopupClass);
    if (!left) break;
    PostMessageW(left, WM_CLOSE, 0, 0);
    handheld_screen::WaitGone(kPopupClass, 2000);
  }
  if (process) {
    if (WaitForSingleObject(process, 3000) != WAIT_OBJECT_0) TerminateProcess(process, 99);
    CloseHandle(process);
    process = nullptr;
  }
  today_screen::Stop();
  // A failed ASSERT in SetUp skips the test body but still runs TearDown, so the event may not
  // exist.
  if (settingsEvent_) CloseHandle(settingsEvent_);
  settingsEvent_ = nullptr;
}

HWND PopupTest::StartPopup() {
  process = handheld_screen::Start(kPopup, L"");
  if (!process) return nullptr;
  popup = handheld_screen::WaitFor(kPopupClass);
  return popup;
}

long PopupTest::StartAgain() { return today_screen::RunOnScreen(kPopup, L"", 10000); }

long PopupTest::WaitForExit(DWORD timeoutMs) {
  if (!process || WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = static_cast<DWORD>(-1);
  GetExitCodeProcess(process, &code);
  return static_cast<long>(code);
}

DWORD PopupTest::MillisecondsUntilGone(DWORD timeoutMs) {
  DWORD start = GetTickCount();
  handheld_screen::WaitGone(kPopupClass, timeoutMs);
  // Unsigned subtraction stays right when the tick count wraps to zero during the wait.
  return GetTickCount() - start;
}

today_screen::Image PopupTest::Shot(const std::wstring& name) {
  today_screen::Image image;
  EXPECT_TRUE(handheld_screen::Grab(&image));
  image.Save((L"popup_" + name + L"_" + screen.name()).c_str());
  return image;
}

void PopupTest::SignalApply() { SetEvent(settingsEvent_); }

// A zero timeout only polls, and the event is manual-reset, so asking does not clear it for the
// readers.
bool PopupTest::ApplyPending() { return WaitForSingleObject(settingsEvent_, 0) == WAIT_OBJECT_0; }

void PopupTest::TapPopup(int x, int y) {
  RECT r = WindowRect(popup);
  handheld_screen::Tap(r.left + x, r.top + y);
}

}  // namespace popuptest
