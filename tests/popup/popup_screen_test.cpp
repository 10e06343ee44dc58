// The installed popup on the handheld's screen, as a person sees and uses
// it: where it shows, what it draws, how it closes, what the keys and the
// menu bar do, and how it follows an apply of the configuration program.
#include <thread>

#include <windows.h>
#include <tlhelp32.h>
#include <wchar.h>

#include "popup_fixture.h"
#include "platform/shell_meeting.h"
#include "tests/support/cfg_recorder.h"
#include "tests/support/files.h"

using namespace popuptest;

namespace {

// The bar without skin, origin (10, font 11 + 10).
struct Geometry {
  int barLeft = 10, barWidth, barTop, barBottom, width, height;
  explicit Geometry(const ScreenSize& s, int font = 11) {
    bool large = s.large();
    barWidth = large ? 420 : 210;
    barTop = font + 10 + (large ? 8 : 4);
    barBottom = font + 10 + (large ? 32 : 16);
    width = barWidth + barLeft + 10;
    height = barBottom + 10;
  }
};

}  // namespace

class PopupOnScreen : public PopupTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  PopupOnScreen() : PopupTest(GetParam()) {}
};

TEST_P(PopupOnScreen, ShowsTitleAndBarCentredBelowTheTaskbarAndASecondStartClosesIt) {
  ASSERT_NE(nullptr, StartPopup());
  Geometry g(screen);
  RECT r = WindowRect(popup);
  EXPECT_EQ(g.width, r.right - r.left);
  EXPECT_EQ(g.height, r.bottom - r.top);
  EXPECT_EQ((screen.width - g.width) / 2, r.left);
  EXPECT_EQ((screen.height - g.height) / 2, r.top);
  EXPECT_GE(r.top, screen.barHeight()) << "below the taskbar";
  today_screen::Image shot = Shot(L"shown");
  ASSERT_EQ(screen.width, shot.width);
  // Background slot in the corners, title slot in the title's place only.
  EXPECT_EQ(kBackground, shot.At(r.left + 1, r.top + 1));
  EXPECT_EQ(kBackground, shot.At(r.right - 2, r.bottom - 2));
  EXPECT_EQ(kBackground, shot.At(r.left + 5, r.bottom - 3));
  RECT title = {r.left + 5, r.top + 5, r.left + g.barWidth, r.top + 16};
  EXPECT_GT(CountColour(shot, title, kTitle), 20) << "the title \"Lumora 1.4.3\"";
  EXPECT_EQ(CountColour(shot, r, kTitle), CountColour(shot, title, kTitle));
  // Level 4 of 1-7: lit left of the thumb's centre, dark right of it.
  int travel = g.barWidth - (screen.large() ? 16 : 8);
  int p = g.barLeft + travel * 3 / 6;
  p += p & 1;
  int midY = r.top + (g.barTop + g.barBottom) / 2;
  EXPECT_EQ(kBarFrame, shot.At(r.left + g.barLeft + 30, r.top + g.barTop));
  EXPECT_EQ(kBarLeft, shot.At(r.left + g.barLeft + 20, midY));
  EXPECT_EQ(kBarLeft, shot.At(r.left + p - 8, midY));
  EXPECT_EQ(kBarRight, shot.At(r.left + p + 8, midY));
  EXPECT_EQ(kBarRight, shot.At(r.left + g.barLeft + g.barWidth - 20, midY));
  EXPECT_EQ(kThumbFrame, shot.At(r.left + p, r.top + g.barTop - 2));
  EXPECT_EQ(kBackground, shot.At(r.left + g.barLeft + g.barWidth + 3, midY));
  // The stylus on the bar: its left end is the range's bottom, dragged to
  // the right end its top.
  handheld_screen::Tap(r.left + g.barLeft + 1, midY);
  EXPECT_EQ(1u, Level());
  handheld_screen::Drag(r.left + g.barLeft + 20, midY, r.left + g.barLeft + g.barWidth - 1, midY);
  EXPECT_EQ(7u, Level());
  EXPECT_EQ(7u, handheld::WaitForPanel(7));
  // The toggle: the second start closes the popup and starts nothing.
  EXPECT_EQ(0, StartAgain());
  EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, 3000));
  EXPECT_EQ(0, WaitForExit());
  EXPECT_EQ(nullptr, handheld_screen::Find(kPopupClass));
}

TEST_P(PopupOnScreen, AWindowLargerThanTheScreenKeepsItsTopLeftBelowTheTaskbar) {
  SkinFolder skin(L"huge");
  ASSERT_TRUE(skin.Bitmap(L"left.bmp", 600, 700, 0xFFFF8000));
  ASSERT_TRUE(skin.Bitmap(L"right.bmp", 600, 700, 0xFF004080));
  ASSERT_TRUE(skin.Bitmap(L"sldr.bmp", 20, 700, 0xFFFFFFFF));
  SetSettingText(L"Skn", L"huge");
  ASSERT_NE(nullptr, StartPopup());
  RECT r = WindowRect(popup);
  EXPECT_EQ(620, r.right - r.left);
  EXPECT_EQ(21 + 700 + 10, r.bottom - r.top);
  EXPECT_EQ(0, r.left);
  EXPECT_EQ(screen.barHeight(), r.top) << "the title stays in sight below the taskbar";
  today_screen::Image shot = Shot(L"huge");
  RECT title = {5, r.top + 5, screen.width, r.top + 16};
  EXPECT_GT(CountColour(shot, title, kTitle), 20) << "the title can be read";
  EXPECT_EQ(0, StartAgain());
  EXPECT_EQ(0, WaitForExit());
}

// The torch hides the taskbar for itself; the bar shows again over the
// popup, so a popup opened over the torch keeps its title below the bar.
TEST_P(PopupOnScreen, AWindowLargerThanTheScreenStaysBelowTheTaskbarHiddenForTheWindowBefore) {
  SkinFolder skin(L"huge");
  ASSERT_TRUE(skin.Bitmap(L"left.bmp", 600, 700, 0xFFFF8000));
  ASSERT_TRUE(skin.Bitmap(L"right.bmp", 600, 700, 0xFF004080));
  ASSERT_TRUE(skin.Bitmap(L"sldr.bmp", 20, 700, 0xFFFFFFFF));
  SetSettingText(L"Skn", L"huge");
  HANDLE torch = handheld_screen::Start(std::wstring(handheld::kInstallFolder) + L"torch.exe", L"");
  ASSERT_NE(nullptr, torch);
  HWND torchWindow = handheld_screen::WaitFor(L"LumoraTorch");
  EXPECT_NE(nullptr, torchWindow);
  HWND bar = handheld_screen::FindAny(shell_meeting::kTaskBarClass);
  ASSERT_NE(nullptr, bar);
  for (DWORD start = GetTickCount(); (GetWindowLongW(bar, GWL_STYLE) & WS_VISIBLE) && GetTickCount() - start < 20000;)
    Sleep(20);
  EXPECT_FALSE(GetWindowLongW(bar, GWL_STYLE) & WS_VISIBLE) << "the torch hid the taskbar";
  ASSERT_NE(nullptr, StartPopup());
  EXPECT_EQ(screen.barHeight(), WindowRect(popup).top) << "the title below the bar's place";
  EXPECT_EQ(0, StartAgain());
  EXPECT_EQ(0, WaitForExit());
  if (torchWindow) PostMessageW(torchWindow, WM_LBUTTONUP, 0, 0);
  if (WaitForSingleObject(torch, 10000) != WAIT_OBJECT_0) TerminateProcess(torch, 9);
  CloseHandle(torch);
}

TEST_P(PopupOnScreen, AnApplyReloadsTheSettingsAndReCentres) {
  ASSERT_NE(nullptr, StartPopup());
  Geometry before(screen);
  ASSERT_EQ(before.height, WindowRect(popup).bottom - WindowRect(popup).top);
  SetSetting(L"Fnt", 30 + 256);
  const COLORREF kNewBackground = RGB(250, 240, 100);
  SetSetting(L"Cl6", kNewBackground);
  SignalApply();
  Geometry after(screen, 30);
  RECT r = {};
  for (int i = 0; i < 100; ++i, Sleep(20)) {
    r = WindowRect(popup);
    if (r.bottom - r.top == after.height) break;
  }
  EXPECT_EQ(after.height, r.bottom - r.top) << "laid out for the larger title";
  EXPECT_EQ((screen.height - after.height) / 2, r.top) << "centred again";
  EXPECT_EQ((screen.width - after.width) / 2, r.left);
  EXPECT_FALSE(ApplyPending()) << "the popup took the apply";
  Sleep(300);
  today_screen::Image shot = Shot(L"reloaded");
  EXPECT_EQ(kNewBackground, shot.At(r.right - 2, r.bottom - 2));
  EXPECT_EQ(kBarLeft, shot.At(r.left + 20, r.top + (after.barTop + after.barBottom) / 2));
}

INSTANTIATE_TEST_SUITE_P(Small, PopupOnScreen, ::testing::Values(kSmall));
INSTANTIATE_TEST_SUITE_P(Large, PopupOnScreen, ::testing::Values(kLarge));

class PopupClose : public PopupTest {};

TEST_F(PopupClose, AfterThreeTicksWithoutInput) {
  SetSetting(L"Pop_Hide", 1);
  ASSERT_NE(nullptr, StartPopup());
  DWORD gone = MillisecondsUntilGone(5000);
  EXPECT_GE(gone, 1200u) << "2 x 1 s of ticks, closed on the third";
  EXPECT_LE(gone, 2600u);
  EXPECT_EQ(0, WaitForExit());
}

// Without input the popup closes 2.5 s after it opened; input at 0.9 s
// moves the close to the fifth tick after it, 2 to 2.5 s later. The input
// must reach the popup before it closes itself: on a busy machine the
// input tool takes a while to start.
TEST_F(PopupClose, ATapOrAKeyReleaseStartsTheCountAgain) {
  SetSetting(L"Pop_Hide", 2);
  for (int byKey = 0; byKey < 2; ++byKey) {
    SCOPED_TRACE(byKey ? "by key" : "by tap");
    ASSERT_NE(nullptr, StartPopup());
    Sleep(900);
    DWORD before = GetTickCount();
    RECT r = WindowRect(popup);
    if (byKey)
      handheld_screen::Key(L"left");
    else
      TapPopup(r.right - r.left - 4, r.bottom - r.top - 4);  // beside the bar
    DWORD taken = GetTickCount();
    ASSERT_NE(nullptr, handheld_screen::FindAny(kPopupClass)) << "the input came after the popup had closed itself";
    handheld_screen::WaitGone(kPopupClass, 10000);
    DWORD gone = GetTickCount() - before;
    EXPECT_GE(gone, 2000u) << (byKey ? "counted again from the key's release" : "from the tap");
    EXPECT_LE(GetTickCount() - taken, 3600u) << "closed after the input was taken";
    EXPECT_EQ(0, WaitForExit());
    CloseHandle(process);
    process = nullptr;
  }
}

// A busy handheld takes input before timer messages: a tick that fell due
// while the popup could not run comes after the stylus that waited with it,
// and must not count as one after it.
TEST_F(PopupClose, ATickDueBeforeATapTakenLateCountsNotAfterIt) {
  SetSetting(L"Pop_Hide", 2);
  ASSERT_NE(nullptr, StartPopup());
  HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(popup, nullptr));
  ASSERT_NE(nullptr, thread);
  ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread));
  Sleep(700);  // at least one tick falls due meanwhile
  RECT r = WindowRect(popup);
  LPARAM beside = MAKELPARAM(r.right - r.left - 4, r.bottom - r.top - 4);  // beside the bar
  PostMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, beside);
  PostMessageW(popup, WM_LBUTTONUP, 0, beside);
  DWORD before = GetTickCount();
  ResumeThread(thread);
  CloseHandle(thread);
  handheld_screen::WaitGone(kPopupClass, 10000);
  DWORD gone = GetTickCount() - before;
  EXPECT_GE(gone, 2000u) << "two whole seconds from the tap";
  EXPECT_LE(gone, 3600u);
  EXPECT_EQ(0, WaitForExit());
}

TEST_F(PopupClose, ZeroSecondsStaysOpenUntilASecondStart) {
  SetSetting(L"Pop_Hide", 0);
  ASSERT_NE(nullptr, StartPopup());
  Sleep(2500);
  EXPECT_NE(nullptr, handheld_screen::Find(kPopupClass));
  EXPECT_EQ(0, StartAgain());
  EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, 3000));
  EXPECT_EQ(0, WaitForExit());
}

class PopupKeys : public PopupTest {};

TEST_F(PopupKeys, ArrowsStepThroughTheEngineHeldRightOnePerTickPlusOneAtRelease) {
  SetSetting(L"Max", 20);
  SetLevel(1);
  ASSERT_NE(nullptr, StartPopup());
  handheld_screen::Key(L"right");
  EXPECT_EQ(2u, handheld::WaitForPanel(2));
  EXPECT_EQ(std::vector<DWORD>{2}, WrittenLevels()) << "a quick press steps once, at release";
  // Held 1.75 s, between the ticks counted from the press (0.5, 1, 1.5 s).
  handheld_screen::Key(L"right", 1750);
  Sleep(200);
  std::vector<DWORD> written = WrittenLevels();
  ASSERT_GE(written.size(), 4u);
  for (size_t i = 1; i < written.size(); ++i)
    EXPECT_EQ(written[i - 1] + 1, written[i]) << "one step each, none lost or repeated";
  // Three ticks, or four on a late release, and the release.
  size_t steps = written.size() - 1;
  EXPECT_GE(steps, 4u);
  EXPECT_LE(steps, 5u);
  EXPECT_EQ(written.back(), Level());
  EXPECT_EQ(written.back(), handheld::WaitForPanel(written.back()));
  handheld_screen::Key(L"down");
  handheld_screen::Key(L"up");
  handheld_screen::Key(L"left");
  EXPECT_EQ(written.back() - 1, Level());
}

namespace {

// True once a process of that file name runs on the handheld.
bool WaitForProcess(const wchar_t* exe, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 20) {
    HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {sizeof(entry)};
    bool found = false;
    for (BOOL more = Process32FirstW(all, &entry); more && !found; more = Process32NextW(all, &entry))
      found = !_wcsicmp(entry.szExeFile, exe);
    CloseHandle(all);
    if (found) return true;
    Sleep(20);
  }
  return false;
}

}  // namespace

// A busy handheld hands the popup's thread the press only after a tick fell
// due: the thread runs the hook for the down first, then takes the tick,
// then the up. That tick came before the press and steps nothing.
TEST_F(PopupKeys, AQuickPressTakenByABusyPopupAfterADueTickStepsOnce) {
  SetSetting(L"Max", 20);
  SetLevel(1);
  ASSERT_NE(nullptr, StartPopup());
  WaitForInputIdle(process, 5000);  // the window shows before its hook is in
  HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(popup, nullptr));
  ASSERT_NE(nullptr, thread);
  ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread));
  Sleep(700);  // at least one tick falls due meanwhile
  std::thread press([] { handheld_screen::Key(L"right"); });
  // The tool sends as soon as it runs; the hook waits for the thread well
  // within the platform's 2 s for a low-level hook.
  EXPECT_TRUE(WaitForProcess(L"hhinput.exe", 10000));
  Sleep(400);
  ResumeThread(thread);
  CloseHandle(thread);
  press.join();
  EXPECT_EQ(2u, handheld::WaitForPanel(2));
  Sleep(1200);  // ticks after the release step nothing either
  EXPECT_EQ(std::vector<DWORD>{2}, WrittenLevels()) << "a quick press steps once";
  EXPECT_EQ(2u, Level());
}

TEST_F(PopupKeys, WithoutCaptureTheArrowsLeaveTheLevelAlone) {
  SetSetting(L"Pop_Keys", 0);
  ASSERT_NE(nullptr, StartPopup());
  handheld_screen::Key(L"right");
  handheld_screen::Key(L"right", 700);
  Sleep(300);
  EXPECT_EQ(4u, Level());
  EXPECT_TRUE(WrittenLevels().empty());
}

class PopupMenuBar : public PopupTest {};

TEST_F(PopupMenuBar, SettingsStartsTheConfigurationProgramAndHoldsThePopupOpen) {
  handheld::CfgRecorder cfg(kInstall);
  SetSetting(L"Pop_Menu", 1);
  // 2 s: the tap reaches the popup before it closes itself, also while a
  // busy machine starts the input tool slowly.
  SetSetting(L"Pop_Hide", 2);
  ASSERT_NE(nullptr, StartPopup());
  HWND bar = handheld_screen::WaitFor(kMenuBarClass, 3000);
  ASSERT_NE(nullptr, bar);
  RECT b = WindowRect(bar);
  EXPECT_EQ(screen.height - screen.barHeight(), b.top);
  EXPECT_EQ(screen.height, b.bottom);
  Shot(L"menu_bar");
  handheld_screen::Tap(screen.width * 3 / 4, screen.height - screen.barHeight() / 2);
  EXPECT_EQ(kInstall + L"Cfg.exe", cfg.WaitForStart());
  Sleep(3000);
  EXPECT_NE(nullptr, handheld_screen::Find(kPopupClass)) << "held open while Cfg runs";
  // Cfg applies: the popup reloads, and the count starts again from it.
  DWORD before = GetTickCount();
  SignalApply();
  handheld_screen::WaitGone(kPopupClass, 10000);
  DWORD gone = GetTickCount() - before;
  EXPECT_GE(gone, 2000u) << "the reload starts the count again";
  EXPECT_LE(gone, 3600u);
  EXPECT_EQ(0, WaitForExit());
  EXPECT_EQ(1, cfg.Starts());
}

TEST_F(PopupMenuBar, OkEndsThePopupAndLanguageOneMakesTheBarEnglish) {
  SetSetting(L"Pop_Menu", 1);
  today_screen::Image russian, english;
  for (DWORD lng : {0u, 1u}) {
    SetSetting(L"Lng", lng);
    ASSERT_NE(nullptr, StartPopup());
    ASSERT_NE(nullptr, handheld_screen::WaitFor(kMenuBarClass, 3000));
    Sleep(200);
    (lng ? english : russian) = Shot(lng ? L"menu_bar_english" : L"menu_bar_russian");
    handheld_screen::Tap(screen.width / 4, screen.height - screen.barHeight() / 2);  // OK
    EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, 3000));
    EXPECT_EQ(0, WaitForExit());
    CloseHandle(process);
    process = nullptr;
  }
  ASSERT_EQ(russian.width, english.width);
  int top = screen.height - screen.barHeight();
  RECT left = {0, top, screen.width / 2, screen.height};
  RECT right = {screen.width / 2, top, screen.width, screen.height};
  int leftDiffers = 0, rightDiffers = 0;
  for (int y = top; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      if (russian.At(x, y) == english.At(x, y)) continue;
      (x < screen.width / 2 ? leftDiffers : rightDiffers)++;
    }
  EXPECT_EQ(0, leftDiffers) << "\"OK\" in both";
  EXPECT_GT(rightDiffers, 20) << "\"Настройка\" became \"Settings\"";
  (void)left;
  (void)right;
}

class PopupLargeScreen : public PopupTest {
 protected:
  PopupLargeScreen() : PopupTest(kLarge) {}
};

TEST_F(PopupLargeScreen, TheOkButtonMakesTheWindowBarBottomPlus140AndEndsIt) {
  SetSetting(L"ShowOK", 1);
  ASSERT_NE(nullptr, StartPopup());
  Geometry g(screen);
  RECT r = WindowRect(popup);
  EXPECT_EQ(g.barBottom + 140, r.bottom - r.top);
  EXPECT_EQ((screen.height - (g.barBottom + 140)) / 2, r.top);
  Shot(L"ok_button");
  TapPopup(g.barLeft + g.barWidth / 2, g.barBottom + 10 + 60);
  EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, 3000));
  EXPECT_EQ(0, WaitForExit());
}

// Bad input: the popup still shows, takes a tap and a key, and ends cleanly
// on a second start.
class PopupBadInput : public PopupTest {
 protected:
  void UseAndClose(const char* what) {
    SCOPED_TRACE(what);
    ASSERT_NE(nullptr, StartPopup());
    RECT r = WindowRect(popup);
    TapPopup((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    handheld_screen::Key(L"right");
    Sleep(600);  // a tick with it all
    EXPECT_NE(nullptr, handheld_screen::Find(kPopupClass));
    EXPECT_EQ(0, StartAgain());
    EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, 3000));
    EXPECT_EQ(0, WaitForExit());
    CloseHandle(process);
    process = nullptr;
  }
};

TEST_F(PopupBadInput, SettingsOfTheWrongTypeOrSize) {
  const BYTE one = 1;
  const unsigned long long wide = 1;
  handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Fnt", L"big");
  handheld::SetRaw(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Pop_Hide", REG_BINARY, &one, 1);
  handheld::SetRaw(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Pop_Keys", REG_QWORD, &wide, 8);
  SetSetting(L"Skn", 7);
  handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Cl6", L"red");
  handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Min", L"1");
  SetSettingText(L"FnN", std::wstring(200, L'W'));  // wider than the field
  SetSetting(L"Pop_Menu", 0xFFFFFFFF);
  SetSetting(L"Lng", 0xFFFFFFFF);
  UseAndClose("wrong types");
  // Extreme sizes: the largest font, and seconds too many to double.
  SetSetting(L"Fnt", 255);
  SetSetting(L"Pop_Hide", 0x80000000u);
  ASSERT_NE(nullptr, StartPopup());
  Sleep(1200);
  EXPECT_NE(nullptr, handheld_screen::Find(kPopupClass)) << "a very long time, not none";
  // Placed once laid out for its font; a busy machine shows it first.
  RECT r = WindowRect(popup);
  for (DWORD start = GetTickCount(); r.top != screen.barHeight() && GetTickCount() - start < 20000;
       r = WindowRect(popup))
    Sleep(20);
  EXPECT_EQ(screen.barHeight(), r.top) << "taller than the screen: top below the taskbar";
  EXPECT_EQ(0, StartAgain());
  EXPECT_EQ(0, WaitForExit());
}

TEST_F(PopupBadInput, MissingOrBrokenSkins) {
  SetSettingText(L"Skn", L"nosuch");
  UseAndClose("missing skin folder");
  SkinFolder broken(L"broken");
  ASSERT_TRUE(broken.Raw(L"left.bmp", {'B', 'M', 1, 2, 3}));
  ASSERT_TRUE(broken.Raw(L"right.bmp", {}));
  std::vector<uint8_t> huge(54, 0);
  huge[0] = 'B';
  huge[1] = 'M';
  huge[10] = 54;
  huge[14] = 40;
  huge[18] = huge[19] = huge[20] = 0xFF;  // width 0x00FFFFFF
  huge[22] = huge[23] = huge[24] = 0xFF;
  huge[26] = 1;
  huge[28] = 32;
  ASSERT_TRUE(broken.Raw(L"sldr.bmp", huge));
  SetSettingText(L"Skn", L"broken");
  UseAndClose("broken bitmaps");
  SkinFolder narrow(L"narrow");
  ASSERT_TRUE(narrow.Bitmap(L"left.bmp", 4, 10, 0xFF808080));  // narrower than its thumb
  ASSERT_TRUE(narrow.Bitmap(L"right.bmp", 4, 10, 0xFF404040));
  ASSERT_TRUE(narrow.Bitmap(L"sldr.bmp", 20, 10, 0xFFFFFFFF));
  SetSettingText(L"Skn", L"narrow");
  UseAndClose("negative travel");
}

namespace {

// The menu bar's rows of the screen.
std::vector<COLORREF> BarRows(const today_screen::Image& shot, const ScreenSize& screen) {
  int top = screen.height - screen.barHeight();
  if (shot.height < screen.height) return {};
  return std::vector<COLORREF>(shot.pixels.begin() + static_cast<size_t>(top) * shot.width,
                               shot.pixels.end());
}

// The menu bar as the screen shows it once it has stayed the same for a
// moment (drawn), or once it equals `expected` (not empty), within 10 s.
std::vector<COLORREF> ShownBar(const ScreenSize& screen, const std::vector<COLORREF>& expected) {
  std::vector<COLORREF> last;
  for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(100)) {
    today_screen::Image shot;
    if (!handheld_screen::Grab(&shot)) continue;
    std::vector<COLORREF> bar = BarRows(shot, screen);
    if (!expected.empty() ? bar == expected : (!bar.empty() && bar == last)) return bar;
    last = bar;
  }
  return last;
}

}  // namespace

// A language library the popup cannot take its menu bar from (none, a file
// cut short, another module's without the bar, one whose bar is cut short,
// gives other commands or lacks a text): the program's own bar, "OK |
// Настройка" exactly as with the built-in texts, and both its buttons work.
// With the menu bar turned off there is none, whatever the library.
TEST_F(PopupBadInput, ALanguageLibraryWithoutAUsableMenuBarGivesTheProgramsOwn) {
  handheld::CfgRecorder cfg(kInstall);
  SetSetting(L"Pop_Menu", 1);
  SetSetting(L"Pop_Hide", 0);
  SetSetting(L"Lng", 0);
  ASSERT_NE(nullptr, StartPopup());
  ASSERT_NE(nullptr, handheld_screen::WaitFor(kMenuBarClass, 10000));
  std::vector<COLORREF> builtIn = ShownBar(screen, {});
  ASSERT_FALSE(builtIn.empty());
  EXPECT_EQ(0, StartAgain());
  ASSERT_EQ(0, WaitForExit());
  CloseHandle(process);
  process = nullptr;

  std::vector<uint8_t> library;
  {
    HANDLE f = CreateFileW((kPopup + L".mui").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, f);
    library.resize(GetFileSize(f, nullptr));
    DWORD read = 0;
    ReadFile(f, library.data(), static_cast<DWORD>(library.size()), &read, nullptr);
    CloseHandle(f);
    ASSERT_EQ(library.size(), read);
  }
  const std::wstring tests = handheld::TestFolder();
  const struct {
    const char* name;
    const wchar_t* shot;
    std::wstring from;  // copied over the popup's library; empty: none there
    size_t keep;        // bytes of popup.exe.mui kept, when from is empty
  } libraries[] = {
      {"no library", L"none", L"", 0},
      {"the library cut short", L"short_file", L"", library.size() / 2},
      {"the Today item's library", L"item", kInstall + L"Lumora.dll.mui", 0},
      {"a bar cut short", L"short_bar", tests + L"popup_broken_bar_1.mui", 0},
      {"a bar of other commands", L"commands", tests + L"popup_broken_bar_2.mui", 0},
      {"a bar lacking a text", L"text", tests + L"popup_broken_bar_3.mui", 0},
  };
  SetSetting(L"Lng", 1);
  int settingsTaps = 0;
  for (const auto& l : libraries) {
    SCOPED_TRACE(l.name);
    FileAside mui(kPopup + L".mui");
    if (!l.from.empty())
      ASSERT_TRUE(CopyFileW(l.from.c_str(), (kPopup + L".mui").c_str(), FALSE));
    else if (l.keep)
      ASSERT_TRUE(handheld::WriteBytes(
          kPopup + L".mui", std::vector<uint8_t>(library.begin(), library.begin() + l.keep)));
    for (DWORD menu : {0u, 1u}) {
      SetSetting(L"Pop_Menu", menu);
      ASSERT_NE(nullptr, StartPopup());
      DWORD id = GetProcessId(process);
      if (!menu) {
        Sleep(1000);  // a bar would show with the window
        EXPECT_EQ(nullptr, handheld_screen::FindOf(id, kMenuBarClass)) << "no bar when turned off";
      } else if (handheld_screen::WaitFor(kMenuBarClass, 10000)) {
        EXPECT_TRUE(ShownBar(screen, builtIn) == builtIn) << "\"OK | Настройка\" as built in";
        Shot(std::wstring(L"menu_bar_fallback_") + l.shot);
        handheld_screen::Tap(screen.width * 3 / 4, screen.height - screen.barHeight() / 2);
        ++settingsTaps;
        for (DWORD start = GetTickCount(); cfg.Starts() < settingsTaps && GetTickCount() - start < 10000;)
          Sleep(20);
        EXPECT_EQ(settingsTaps, cfg.Starts()) << "\"Настройка\" starts the configuration program";
        settingsTaps = cfg.Starts();
        // Held open; its bar again the one in front, OK ends it.
        for (DWORD start = GetTickCount();
             !handheld_screen::FindOf(id, kMenuBarClass) && GetTickCount() - start < 10000;)
          Sleep(20);
        handheld_screen::Tap(screen.width / 4, screen.height - screen.barHeight() / 2);
        EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, 5000)) << "OK ends the popup";
      } else {
        ADD_FAILURE() << "no menu bar";
      }
      // A second start ends it (however the case went) before its library
      // is put back.
      if (handheld_screen::FindOf(id, kPopupClass)) EXPECT_EQ(0, StartAgain());
      EXPECT_EQ(0, WaitForExit());
      CloseHandle(process);
      process = nullptr;
    }
  }
}

TEST_F(PopupBadInput, ARangeWithMinEqualToMax) {
  SetSetting(L"Min", 5);
  SetSetting(L"Max", 5);
  SetLevel(5);
  UseAndClose("min = max");
  EXPECT_EQ(5u, Level());
  for (DWORD level : WrittenLevels()) EXPECT_EQ(5u, level);
}

// The hardware button a person presses: the shell starts popup.exe, and a
// second press starts it again, which closes the popup.
TEST_F(PopupClose, TheApplicationButtonOpensItAndAgainClosesIt) {
  const wchar_t kButton[] = L"Software\\Microsoft\\Shell\\Keys\\40C1";
  handheld::SetText(HKEY_LOCAL_MACHINE, kButton, nullptr, L"\"" + kPopup + L"\"");
  handheld_screen::Key(L"app1");
  ASSERT_NE(nullptr, handheld_screen::WaitFor(kPopupClass, 5000));
  Sleep(300);
  handheld_screen::Key(L"app1");
  EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, 5000)) << "the button is a toggle";
  Sleep(500);
  EXPECT_EQ(nullptr, handheld_screen::Find(kPopupClass)) << "and the second start opened none";
}
