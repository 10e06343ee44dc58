// Cfg applied while both readers run: the Lumora item on the Today screen
// and the popup open at the same time. Each change is made in Cfg as a
// person makes it (typed, in the colour and font editors, by choices) and
// each apply reaches both at their next poll, judged by what they draw, the
// popup's size, a tap's effect on the level, and the language library each
// holds.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <string.h>
#include <tlhelp32.h>

#include <functional>
#include <string>

#include "common/today_item.h"
#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "ui/editor_dialogs.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const std::wstring kInstall = handheld::kInstallFolder;
const wchar_t kPopupClass[] = L"BrelPopup_cLass";
const wchar_t kBranch[] = L"ControlPanel\\BackLight";
const wchar_t kLevelValue[] = L"Brightness";

// Colours that tell the bar's parts apart (slots 0 to 7).
const COLORREF kBarLeft = RGB(200, 0, 0), kBarRight = RGB(0, 160, 0), kBarFrame = RGB(0, 0, 255),
               kThumb = RGB(255, 0, 255), kThumbFrame = RGB(255, 255, 0), kBarText = RGB(10, 20, 30),
               kBackground = RGB(30, 200, 190), kTitle = RGB(150, 0, 90);
// The left part once the colour editor's green slider is pulled to its end.
const COLORREF kNewBarLeft = RGB(200, 255, 0);

// Rows of the pages (System 0, View 1, Colours 3).
const int kSystemTab = 0, kViewTab = 1, kColoursTab = 3;
const int kTapModeRow = 15, kLanguageRow = 0, kSkinRow = 1, kUnitsRow = 3, kFontRow = 4;
const int kBarLeftRow = 0;

void SetSetting(const wchar_t* name, DWORD value) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, name, value);
}
void SetSettingText(const wchar_t* name, const std::wstring& text) {
  handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, name, text);
}
void SetLevel(DWORD level) { handheld::SetDword(HKEY_CURRENT_USER, kBranch, kLevelValue, level); }
DWORD Level() {
  DWORD v = 0xDEADBEEF;
  handheld::GetDword(HKEY_CURRENT_USER, kBranch, kLevelValue, &v);
  return v;
}

RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

// What one reader shows, read from its picture.
struct Look {
  int oldLeft = 0, newLeft = 0;  // pixels of the bar's left part, before and after the edit
  int gdiBar = 0;                // pixels of the bar drawn without skin (right part, frame)
  int drawn = 0;                 // pixels of anything but the background
  RECT text = {};                // bounds of the units text
  RECT window = {};              // where the reader's window lies on the screen
  int textWidth() const { return text.right - text.left; }
  int textHeight() const { return text.bottom - text.top; }
};

// Reads a look from the part r of a picture whose background is `ground`
// (a function of the pixel's place, as the Today screen's watermark is).
Look Read(const today_screen::Image& shot, RECT r, const std::function<COLORREF(int, int)>& ground) {
  Look look;
  look.text = {r.right, r.bottom, r.left, r.top};
  for (int y = r.top < 0 ? 0 : r.top; y < r.bottom && y < shot.height; ++y)
    for (int x = r.left < 0 ? 0 : r.left; x < r.right && x < shot.width; ++x) {
      COLORREF c = shot.At(x, y);
      look.oldLeft += c == kBarLeft;
      look.newLeft += c == kNewBarLeft;
      look.gdiBar += c == kBarRight || c == kBarFrame;
      look.drawn += c != ground(x, y);
      if (c == kBarText) {
        look.text.left = x < look.text.left ? x : look.text.left;
        look.text.top = y < look.text.top ? y : look.text.top;
        look.text.right = x + 1 > look.text.right ? x + 1 : look.text.right;
        look.text.bottom = y + 1 > look.text.bottom ? y + 1 : look.text.bottom;
      }
    }
  if (look.text.right < look.text.left) look.text = {};
  return look;
}

// A module of that file name in the process (its language library).
bool Holds(DWORD process, const std::wstring& file) {
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
  if (snap == INVALID_HANDLE_VALUE) return false;
  MODULEENTRY32W m = {};
  m.dwSize = sizeof(m);
  bool found = false;
  for (BOOL more = Module32FirstW(snap, &m); more && !found; more = Module32NextW(snap, &m))
    found = !_wcsicmp(m.szModule, file.c_str());
  CloseHandle(snap);
  return found;
}

class CfgReadersTest : public CfgTest {
 protected:
  void SetUp() override {
    CfgTest::SetUp();
    // A profile kept by hand (Cfg applies no preset over it) with the level
    // in the branch the platform backlight driver reads, levels 0 to 10.
    SetSetting(L"Device", 1);
    SetSetting(L"Dev", 1);
    SetSetting(L"Key", 0);
    SetSettingText(L"Cpl", kBranch);
    SetSettingText(L"RNB", kLevelValue);
    SetSettingText(L"RNP", L"ACBrightness");
    SetSetting(L"Min", 0);
    SetSetting(L"Max", 10);
    SetSetting(L"Stp", 1);
    // The bar without skin, a rectangle thumb, units in percent in an
    // 11-pixel bold font without smoothing: exact colours.
    SetSettingText(L"Skn", L"");
    SetSetting(L"Sld", 1);
    SetSetting(L"Uns", 1);
    SetSetting(L"Fnt", 11 + 256);
    const COLORREF colours[] = {kBarLeft, kBarRight, kBarFrame, kThumb,
                                kThumbFrame, kBarText, kBackground, kTitle};
    for (int i = 0; i < 8; ++i) SetSetting((L"Cl" + std::to_wstring(i)).c_str(), colours[i]);
    // The popup stays open, and leaves the arrow keys to the drop-downs.
    SetSetting(L"Pop_Hide", 0);
    SetSetting(L"Pop_Keys", 0);
    handheld::DeleteTree(HKEY_CURRENT_USER, kBranch);
    SetLevel(4);
    ASSERT_TRUE(RegisterTodayItem(L"Lumora", (kInstall + L"Lumora.dll").c_str(), 1, 2, 1));
    // The shell asks its items twice a second, as the popup looks.
    ASSERT_TRUE(today_screen::Start(L"/refresh 500"));
    item_ = today_screen::Item(0);
    ASSERT_NE(item_, nullptr);
    popupProcess_ = handheld_screen::Start(kInstall + L"popup.exe", L"");
    popup_ = handheld_screen::WaitFor(kPopupClass);
    ASSERT_NE(popup_, nullptr);
  }
  void TearDown() override {
    if (popup_) PostMessageW(popup_, WM_CLOSE, 0, 0);
    if (popupProcess_) {
      if (WaitForSingleObject(popupProcess_, 3000) != WAIT_OBJECT_0) TerminateProcess(popupProcess_, 9);
      CloseHandle(popupProcess_);
    }
    CfgTest::TearDown();
  }

  // The item as the Today screen paints it (under Cfg too); saved as
  // NAME_item when named.
  Look ItemLook(const char* name = nullptr) {
    today_screen::Image shot;
    EXPECT_TRUE(today_screen::Grab(item_, &shot));
    if (name) shot.Save((std::wstring(name, name + strlen(name)) + L"_item").c_str());
    RECT at = ScreenRect(item_);
    RECT all = {0, 0, shot.width, shot.height};
    Look look = Read(shot, all, [&](int x, int y) { return today_screen::Watermark(at.left + x, at.top + y); });
    look.window = at;
    return look;
  }
  // The popup as the screen shows it, over whatever lies below.
  Look PopupLook() {
    today_screen::Image shot;
    EXPECT_TRUE(handheld_screen::Grab(&shot));
    RECT at = ScreenRect(popup_);
    Look look = Read(shot, at, [](int, int) { return kBackground; });
    look.window = at;
    return look;
  }
  // Off the screen, where a reload of the popup takes it from: it centres
  // itself again.
  void PopupAside() {
    SetWindowPos(popup_, nullptr, -1000, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  bool PopupCentred() { return ScreenRect(popup_).left >= 0; }

  // Waits until both readers show what `taken` asks of their looks; the
  // looks last read.
  bool WaitForBoth(const std::function<bool(const Look& before, const Look& now)>& taken,
                   const Look& itemBefore, const Look& popupBefore, Look* item, Look* popup) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < 4000; Sleep(100)) {
      *item = ItemLook();
      *popup = PopupLook();
      if (taken(itemBefore, *item) && PopupCentred() && taken(popupBefore, *popup)) return true;
    }
    return false;
  }

  // Real taps on the bars: client point (x, y) of the item and of the popup.
  void TapItem(int x, int y) {
    RECT r = ScreenRect(item_);
    handheld_screen::Tap(r.left + x, r.top + y);
  }
  void TapPopup(int x, int y) {
    POINT p = {x, y};
    ClientToScreen(popup_, &p);
    handheld_screen::Tap(p.x, p.y);
  }
  // Waits for the level the last tap wrote.
  static DWORD LevelAfterTap(DWORD previous) {
    for (int i = 0; i < 50 && Level() == previous; ++i) Sleep(20);
    return Level();
  }

  HWND item_ = nullptr, popup_ = nullptr;
  HANDLE popupProcess_ = nullptr;
};

// The sheet takes no apply while its editor is up, and a busy handheld
// closes the editor a while after its OK is tapped.
void TapOkUntilClosed(HWND editor) {
  Cfg::TapControl(editor, IDOK);
  auto up = [editor] { return IsWindow(editor) && IsWindowVisible(editor); };
  for (DWORD start = GetTickCount(); up() && GetTickCount() - start < 10000;) Sleep(20);
  EXPECT_FALSE(up()) << "the editor did not close on its OK";
}

// The colour editor: the green slider pulled to its right end, then OK.
void PullGreenToTheEnd(Cfg& cfg) {
  cfg.TapRow(kBarLeftRow);
  HWND editor = cfg.WaitForDialog();
  ASSERT_NE(editor, nullptr) << "no colour editor";
  RECT r = ScreenRect(GetDlgItem(editor, IDC_COLOR_GREEN));
  int inset = (r.bottom - r.top) / 2, y = (r.top + r.bottom) / 2;
  handheld_screen::Drag(r.left + inset, y, r.right - 1, y);
  EXPECT_EQ(Cfg::Text(GetDlgItem(editor, IDC_COLOR_TEXT)), L"200,255,0");
  TapOkUntilClosed(editor);
}

// The font editor: five taps on the size's up arrow (11 to 16), then OK.
void FontFiveUp(Cfg& cfg) {
  cfg.TapRow(kFontRow);
  HWND editor = cfg.WaitForDialog();
  ASSERT_NE(editor, nullptr) << "no font editor";
  RECT arrows = ScreenRect(GetDlgItem(editor, IDC_FONT_SIZE_SPIN));
  for (int i = 0; i < 5; ++i)
    handheld_screen::Tap((arrows.left + arrows.right) / 2, arrows.top + (arrows.bottom - arrows.top) / 4);
  HWND size = GetDlgItem(editor, IDC_FONT_SIZE);
  for (DWORD start = GetTickCount(); Cfg::Text(size) != L"16" && GetTickCount() - start < 10000;) Sleep(20);
  EXPECT_EQ(Cfg::Text(size), L"16");
  TapOkUntilClosed(editor);
}

TEST_P(CfgReadersTest, EveryChangeMadeInCfgReachesTheItemAndThePopupAtTheirNextPoll) {
  // Before Cfg: the tap mode jumps to the level under the stylus. The
  // popup first: a tap on the Today screen brings it to the front, over
  // the popup.
  Look item = ItemLook(), popup = PopupLook();
  EXPECT_GT(item.oldLeft, 50);
  EXPECT_GT(popup.oldLeft, 50);
  Shot("readers_before");
  TapPopup(60, 11 + 10 + 8);
  EXPECT_EQ(LevelAfterTap(4), 2u) << "a tap at 25% of the popup's bar";
  TapItem(170, 10);
  EXPECT_EQ(LevelAfterTap(2), 7u) << "a tap at 70% of the item's bar";
  SetLevel(4);
  Sleep(1100);  // both have read the level back
  item = ItemLook();

  Cfg& cfg = StartCfg();
  const struct {
    const char* name;
    int tab;
    std::function<void(Cfg&)> edit;
    std::function<bool(const Look& before, const Look& now)> taken;
    int popupWider, popupTaller;  // how the popup's window grows
  } changes[] = {
      {"readers_colour", kColoursTab, PullGreenToTheEnd,
       [](const Look&, const Look& now) { return now.newLeft > 50 && now.oldLeft == 0; }, 0, 0},
      {"readers_units", kViewTab,
       [](Cfg& c) {
         c.TapRow(kUnitsRow);
         c.ChooseInEditor(2, kLanguageRow);  // "Значение": the level itself
       },
       [](const Look& before, const Look& now) {
         return now.textWidth() > 0 && 2 * now.textWidth() < before.textWidth();
       },
       0, 0},
      {"readers_font", kViewTab, FontFiveUp,
       [](const Look& before, const Look& now) { return now.textHeight() >= before.textHeight() + 3; }, 0,
       5},
      {"readers_skin", kViewTab,
       [](Cfg& c) {
         c.TapRow(kSkinRow);
         ASSERT_TRUE(c.WaitForEditor());
         handheld_screen::Type(L"small");
       },
       [](const Look&, const Look& now) { return now.gdiBar == 0 && now.newLeft == 0 && now.drawn > 1000; },
       -10, 4},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    PopupAside();
    ASSERT_TRUE(cfg.TapTab(c.tab));
    c.edit(cfg);
    cfg.TapApply();
    Look itemNow, popupNow;
    EXPECT_TRUE(WaitForBoth(c.taken, item, popup, &itemNow, &popupNow));
    EXPECT_TRUE(c.taken(item, itemNow)) << "the item missed the apply";
    EXPECT_TRUE(PopupCentred()) << "the popup did not reload";
    EXPECT_TRUE(c.taken(popup, popupNow)) << "the popup missed the apply";
    const RECT &was = popup.window, &is = popupNow.window;
    EXPECT_EQ((is.right - is.left) - (was.right - was.left), c.popupWider);
    EXPECT_EQ((is.bottom - is.top) - (was.bottom - was.top), c.popupTaller);
    Shot(c.name);
    item = ItemLook(c.name);
    popup = popupNow;
  }

  // The tap mode, and the taskbar's OK: one more apply, and Cfg ends.
  PopupAside();
  ASSERT_TRUE(cfg.TapTab(kSystemTab));
  cfg.TapRow(kTapModeRow);
  cfg.ChooseInEditor(1, kTapModeRow - 1);  // "Как ползунок"
  ASSERT_TRUE(cfg.TapOk());
  EXPECT_EQ(cfg.WaitForExit(), 0);
  for (int i = 0; i < 80 && !PopupCentred(); ++i) Sleep(50);
  ASSERT_TRUE(PopupCentred()) << "the popup did not reload";
  // A tap moves one step toward the stylus on both now.
  TapPopup(60, 16 + 10 + 10);
  EXPECT_EQ(LevelAfterTap(4), 3u) << "the popup still jumps";
  Sleep(600);  // the item's next poll reads the level back: a step goes from there
  TapItem(170, 10);
  EXPECT_EQ(LevelAfterTap(3), 4u) << "the item still jumps";
  Shot("readers_tap_mode");
}

TEST_P(CfgReadersTest, BothFollowTheLanguageChosenInCfgAtTheirReload) {
  DWORD today = 0, popup = 0;
  GetWindowThreadProcessId(today_screen::Window(), &today);
  GetWindowThreadProcessId(popup_, &popup);
  ASSERT_FALSE(Holds(today, L"Lumora.dll.mui"));
  ASSERT_FALSE(Holds(popup, L"popup.exe.mui"));
  Cfg& cfg = StartCfg();
  ASSERT_TRUE(cfg.TapTab(kViewTab));
  // "MUI", "Русский", then "MUI" again with the taskbar's OK.
  const struct {
    int choice;
    bool held;
  } steps[] = {{1, true}, {0, false}, {1, true}};
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(n);
    PopupAside();
    cfg.TapRow(kLanguageRow);
    cfg.ChooseInEditor(s.choice, kSkinRow);
    if (++n < 3) {
      cfg.TapApply();
    } else {
      ASSERT_TRUE(cfg.TapOk());
      EXPECT_EQ(cfg.WaitForExit(), 0);
    }
    bool itemHolds = !s.held, popupHolds = !s.held;
    for (int i = 0; i < 80 && (itemHolds != s.held || popupHolds != s.held); ++i, Sleep(50)) {
      itemHolds = Holds(today, L"Lumora.dll.mui");
      popupHolds = Holds(popup, L"popup.exe.mui");
    }
    EXPECT_EQ(itemHolds, s.held) << "the item's language library";
    EXPECT_EQ(popupHolds, s.held) << "the popup's language library";
    EXPECT_TRUE(PopupCentred()) << "the popup reloaded";
  }
  // The item's menu, opened by a tap on its icon, now speaks the library's
  // language; a tap beside it closes it.
  Sleep(600);
  TapItem(8 * scale(), 10 * scale());
  EXPECT_TRUE(handheld_screen::WaitFor(L"#32768", 3000)) << "no menu";
  Shot("readers_menu_english");
  handheld_screen::Tap(screen().width / 2, screen().height - 40 * scale());
  EXPECT_TRUE(handheld_screen::WaitGone(L"#32768", 3000));
}

INSTANTIATE_TEST_SUITE_P(Small, CfgReadersTest, ::testing::Values(kSmall));

}  // namespace
}  // namespace cfg_test
