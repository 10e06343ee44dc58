// Pictures of every screen a person meets, at the screen size of the
// handheld it runs on: the Today screen with the bar (skin and GDI), the
// item's menu, the popup without and with its menu bar, the torch, each of
// Cfg's pages, the input panel up over a page, the value editors, and the
// English texts. The handheld's settings are those its installation left
// (./handheld gallery lays them out); the pictures only change them for a
// moment and put them back.
//
//   gallery.exe FOLDER     writes FOLDER\NAME_small.png (or _large) each
//
// Exit code 0 when every screen showed, 1 otherwise (the others are still
// taken).
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/shell_meeting.h"
#include "tests/cfg/cfg_driver.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/today_screen.h"
#include "ui/editor_dialogs.h"
#include "view/settings_event.h"

namespace {

const wchar_t kPopupClass[] = L"BrelPopup_cLass";
const wchar_t kTorchClass[] = L"LumoraTorch";
const wchar_t kMenuClass[] = L"#32768";
const wchar_t kMenuBarClass[] = L"menu_worker";
const wchar_t* const kPageNames[cfg_driver::kPages] = {L"system", L"view", L"popup", L"colours",
                                                       L"about"};
// Rows that open something: the View page's units choice and font, the
// Colours page's first colour.
const int kViewPage = 1, kUnitsRow = 3, kFontRow = 4, kColoursPage = 3, kBarLeftRow = 0;

std::wstring Folder;
std::wstring Suffix;  // "_small" or "_large"
int Scale = 1;
int Width = 240, Height = 320;
int Missing = 0;

void Missed(const wchar_t* what) {
  fwprintf(stderr, L"gallery: %ls did not show\n", what);
  ++Missing;
}

// The screen once it has settled: two grabs a moment apart alike (a
// window just shown may still be painting its parts).
bool Settled(today_screen::Image* shot) {
  if (!handheld_screen::Grab(shot)) return false;
  for (int i = 0; i < 20; ++i) {
    Sleep(100);
    today_screen::Image again;
    if (!handheld_screen::Grab(&again)) return false;
    bool same = again.pixels == shot->pixels;
    *shot = std::move(again);
    if (same) break;
  }
  return true;
}

void Shot(const std::wstring& name) {
  today_screen::Image shot;
  if (!Settled(&shot)) return Missed(name.c_str());
  std::vector<unsigned char> png = png_image::Encode(shot.width, shot.height, shot.pixels);
  if (!handheld::WriteBytes(Folder + L"\\" + name + Suffix + L".png", png)) Missed(name.c_str());
}

// A settings value changed for a few pictures and put back as it was
// (removed when it was not there).
class SettingAside {
 public:
  explicit SettingAside(const wchar_t* name) : name_(name) {
    DWORD bytes = sizeof(data_);
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, handheld::kSettings, 0, KEY_READ, &key) == ERROR_SUCCESS) {
      had_ = RegQueryValueExW(key, name, nullptr, &type_, data_, &bytes) == ERROR_SUCCESS;
      bytes_ = bytes;
      RegCloseKey(key);
    }
  }
  ~SettingAside() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, handheld::kSettings, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
      return;
    if (had_) RegSetValueExW(key, name_, 0, type_, data_, bytes_);
    else RegDeleteValueW(key, name_);
    RegCloseKey(key);
  }
  SettingAside(const SettingAside&) = delete;
  SettingAside& operator=(const SettingAside&) = delete;

 private:
  const wchar_t* name_;
  bool had_ = false;
  DWORD type_ = 0, bytes_ = 0;
  BYTE data_[256] = {};
};

void SetDword(const wchar_t* name, DWORD value) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, name, value);
}

RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

// The item's menu, opened by a tap on its icon and closed by a tap beside it.
void ItemMenu(const std::wstring& name) {
  RECT item = ScreenRect(today_screen::Item(0));
  handheld_screen::Tap(item.left + 8 * Scale, item.top + 10 * Scale);
  if (!handheld_screen::WaitFor(kMenuClass, 3000)) return Missed(name.c_str());
  Shot(name);
  handheld_screen::Tap(Width / 2, Height - 40 * Scale);
  handheld_screen::WaitGone(kMenuClass, 3000);
}

// The popup as its hardware button starts it, with its menu bar when the
// settings ask for one; a second start closes it.
void Popup(const std::wstring& name, bool menuBar) {
  const std::wstring popup = std::wstring(handheld::kInstallFolder) + L"popup.exe";
  HANDLE first = handheld_screen::Start(popup, L"");
  DWORD id = first ? GetProcessId(first) : 0;
  if (first) CloseHandle(first);
  bool shown = handheld_screen::WaitFor(kPopupClass) != nullptr;
  for (DWORD start = GetTickCount(); shown && menuBar && !handheld_screen::FindOf(id, kMenuBarClass);
       Sleep(20))
    shown = GetTickCount() - start < 10000;
  if (!shown) return Missed(name.c_str());
  Shot(name);
  HANDLE second = handheld_screen::Start(popup, L"");
  if (second) CloseHandle(second);
  handheld_screen::WaitGone(kPopupClass);
}

void TodayScreen() {
  Shot(L"today");
  ItemMenu(L"today_menu");
  {
    SettingAside skin(L"Skn");
    handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Skn", L"");
    SignalSettingsChange();  // as Cfg's apply tells the running readers
    today_screen::Refresh();
    Shot(L"today_gdi");
  }
  // A removed value leaves a running reader's field as it was: a new
  // screen reads the settings afresh.
  if (!today_screen::Start(L"/refresh 0")) Missed(L"today");
}

void PopupAndTorch() {
  Popup(L"popup", false);
  {
    SettingAside menu(L"Pop_Menu");
    SetDword(L"Pop_Menu", 1);
    Popup(L"popup_menu_bar", true);
  }
  HANDLE torch = handheld_screen::Start(std::wstring(handheld::kInstallFolder) + L"torch.exe", L"");
  if (torch) CloseHandle(torch);
  if (!handheld_screen::WaitFor(kTorchClass)) return Missed(L"torch");
  Shot(L"torch");
  handheld_screen::Tap(Width / 2, Height / 2);
  handheld_screen::WaitGone(kTorchClass);
}

// A modal editor of a row, pictured and cancelled.
void Editor(cfg_driver::Cfg& cfg, int page, int row, const std::wstring& name) {
  if (!cfg.TapTab(page)) return Missed(name.c_str());
  cfg.TapRow(row);
  HWND editor = cfg.WaitForDialog();
  if (!editor) return Missed(name.c_str());
  Shot(name);
  cfg_driver::Cfg::TapControl(editor, IDCANCEL);
  for (int i = 0; i < 100 && IsWindow(editor); ++i) Sleep(20);
}

// Cfg's pages, the input panel over the View page, the in-place choice
// and the two value editors; prefix names the language's pictures.
void Configuration(const std::wstring& prefix, bool everything) {
  cfg_driver::Cfg cfg;
  if (!cfg.Start()) return Missed((prefix + L"cfg").c_str());
  for (int page = 0; page < cfg_driver::kPages; ++page) {
    std::wstring name = prefix + L"cfg_" + kPageNames[page];
    if (!cfg.TapTab(page)) {
      Missed(name.c_str());
      continue;
    }
    Shot(name);
  }
  if (cfg.TapTab(kViewPage)) {
    cfg.TapRow(kUnitsRow);
    if (cfg.WaitForEditor()) Shot(prefix + L"cfg_choice");
    else Missed((prefix + L"cfg_choice").c_str());
  }
  if (everything) {
    if (handheld::Device(L"sip=on") && handheld_screen::WaitFor(shell_meeting::kSipClass))
      Shot(L"cfg_input_panel");
    else
      Missed(L"cfg_input_panel");
    handheld::Device(L"sip=off");
    // The panel is hidden, not destroyed.
    for (int i = 0; i < 500 && handheld_screen::Find(shell_meeting::kSipClass); ++i) Sleep(20);
  }
  Editor(cfg, kViewPage, kFontRow, prefix + L"editor_font");
  if (everything) Editor(cfg, kColoursPage, kBarLeftRow, prefix + L"editor_colour");
  cfg.TapCancel();
  cfg.WaitForExit();
}

// The English texts: Cfg, the item's menu and the popup's menu bar from
// the language libraries.
void English() {
  SettingAside language(L"Lng"), menu(L"Pop_Menu");
  SetDword(L"Lng", 1);
  if (!today_screen::Start(L"/refresh 0")) return Missed(L"english_today");
  Configuration(L"english_", false);
  ItemMenu(L"english_today_menu");
  SetDword(L"Pop_Menu", 1);
  Popup(L"english_popup_menu_bar", true);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    fwprintf(stderr, L"usage: gallery.exe FOLDER\n");
    return 2;
  }
  Folder = argv[1];
  CreateDirectoryW(Folder.c_str(), nullptr);
  if (!today_screen::Start(L"/refresh 0")) {
    fwprintf(stderr, L"gallery: the Today screen did not come up\n");
    return 1;
  }
  Width = GetSystemMetrics(SM_CXSCREEN);
  today_screen::Image screen;
  if (handheld_screen::Grab(&screen)) Width = screen.width, Height = screen.height;
  Scale = Width > 320 ? 2 : 1;
  Suffix = Scale == 2 ? L"_large" : L"_small";
  TodayScreen();
  PopupAndTorch();
  Configuration(L"", true);
  English();
  today_screen::EndDesktop();
  return Missing ? 1 : 0;
}
