// The property sheet on the handheld's screen, run by the sheet host
// program and judged as a person sees it: tabs, pages, focus, the input
// panel, the Done button and the menu bar, on both screen sizes.
#include <gtest/gtest.h>

#include <stdio.h>
#include <wchar.h>

#include <map>
#include <string>
#include <vector>

#include "platform/shell_bars.h"
#include "simulator/input_panel.h"
#include "simulator/input_panel_keys.h"
#include "simulator/taskbar.h"
#include "simulator/taskbar_layout.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"
#include "tests/ui/sheet_host.h"

namespace {

using shell_bars::Box;

struct Screen {
  const wchar_t* setting;
  int width, height;
};
const Screen kSmall = {L"screen=240x320", 240, 320};
const Screen kLarge = {L"screen=480x640", 480, 640};

struct Page {
  bool visible = false;
  RECT rect = {};
  std::wstring label;
};

// What the host says of its sheet.
struct Report {
  bool read = false;
  int tabs = -2, current = -2, shown = -2, focus = -2, notices = -1, command = -1, commands = -1;
  std::vector<std::wstring> texts;
  std::vector<POINT> tabAt;
  std::vector<SIZE> tabText, stockText;  // each caption's extent: as drawn, in the stock font
  std::vector<Page> pages;
  std::vector<std::pair<int, std::wstring>> buttons;
  RECT tabRect = {}, display = {};
};

RECT Rect(const Box& b) {
  RECT r = {b.left, b.top, b.right, b.bottom};
  return r;
}

// The sheet is frameless: its window is its client area.
RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
  char text[80];
  snprintf(text, sizeof(text), "{%ld,%ld,%ld,%ld}", r.left, r.top, r.right, r.bottom);
  return text;
}

// The rest of a line after its first word and a number.
std::wstring Tail(const wchar_t* line, int words) {
  const wchar_t* p = line;
  for (int i = 0; i < words && *p; ++i) {
    while (*p && *p != L' ') ++p;
    if (*p) ++p;
  }
  std::wstring s(p);
  while (!s.empty() && (s.back() == L'\n' || s.back() == L'\r')) s.pop_back();
  return s;
}

Report Parse(const std::wstring& path) {
  Report report;
  FILE* f = _wfopen(path.c_str(), L"rt, ccs=UTF-8");
  if (!f) return report;
  report.read = true;
  wchar_t line[256];
  for (int n = 0; n < 200 && fgetws(line, 256, f); ++n) {
    int i = 0, v = 0;
    long a = 0, b = 0, c = 0, d = 0;
    if (swscanf(line, L"tabs %d", &v) == 1) report.tabs = v;
    else if (swscanf(line, L"tab %d", &i) == 1) report.texts.push_back(Tail(line, 2));
    else if (swscanf(line, L"tabat %d %ld %ld", &i, &a, &b) == 3) report.tabAt.push_back({a, b});
    else if (swscanf(line, L"tabtext %d %ld %ld %ld %ld", &i, &a, &b, &c, &d) == 5) {
      report.tabText.push_back({a, b});
      report.stockText.push_back({c, d});
    }
    else if (swscanf(line, L"current %d", &v) == 1) report.current = v;
    else if (swscanf(line, L"shown %d", &v) == 1) report.shown = v;
    else if (swscanf(line, L"focus %d", &v) == 1) report.focus = v;
    else if (swscanf(line, L"page %d %d %ld %ld %ld %ld", &i, &v, &a, &b, &c, &d) == 6) {
      Page page;
      page.visible = v != 0;
      page.rect = {a, b, c, d};
      report.pages.push_back(page);
    } else if (swscanf(line, L"label %d", &i) == 1 && i >= 0 && i < static_cast<int>(report.pages.size()))
      report.pages[i].label = Tail(line, 2);
    else if (swscanf(line, L"tabrect %ld %ld %ld %ld", &a, &b, &c, &d) == 4) report.tabRect = {a, b, c, d};
    else if (swscanf(line, L"display %ld %ld %ld %ld", &a, &b, &c, &d) == 4) report.display = {a, b, c, d};
    else if (swscanf(line, L"notices %d", &v) == 1) report.notices = v;
    else if (swscanf(line, L"button %d", &v) == 1) report.buttons.push_back({v, Tail(line, 2)});
    else if (swscanf(line, L"commands %d", &v) == 1) report.commands = v;
    else if (swscanf(line, L"command %d", &v) == 1) report.command = v;
  }
  fclose(f);
  return report;
}

// The sheet host on the handheld's screen, and what it says of its sheet.
class SheetHostRun : public ::testing::Test {
 protected:
  // A reset handheld with a screen of that size, its Today screen up.
  bool OpenScreen(const Screen& s) {
    screen_ = s;
    return handheld::Device(L"reset") && handheld::Device(s.setting) && today_screen::Start();
  }
  void TearDown() override {
    EndHost();
    today_screen::Stop();
    handheld::Device(L"reset");
  }
  void EndHost() {
    if (!host_) return;
    if (WaitForSingleObject(host_, 0) == WAIT_TIMEOUT) TerminateProcess(host_, 9);
    WaitForSingleObject(host_, 5000);
    CloseHandle(host_);
    host_ = nullptr;
  }

  const Screen& screen() const { return screen_; }
  std::string Name(const char* what) const {
    return std::string(what) + (screen().width > 320 ? "_large" : "_small");
  }

  // Starts the host and waits for its sheet on the screen.
  HWND StartHost(const std::wstring& args = L"") {
    DeleteFileW((handheld::TestFolder() + sheet_host::kReportFile).c_str());
    host_ = handheld_screen::Start(handheld::TestFolder() + L"sheet_host.exe", args);
    if (!host_) return nullptr;
    sheet_ = handheld_screen::WaitFor(sheet_host::kSheetClass);
    return sheet_;
  }

  Report Ask() {
    DeleteFileW((handheld::TestFolder() + sheet_host::kReportFile).c_str());
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(sheet_, sheet_host::kReport, 0, 0, SMTO_NORMAL, 5000, &answer) || answer != 1)
      return Report();
    return Parse(handheld::TestFolder() + sheet_host::kReportFile);
  }

  // Asks until the report passes `done` or 20 seconds are up (a loaded
  // handheld answers late).
  template <class Done>
  Report AskUntil(Done done) {
    Report report;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 20000; Sleep(20)) {
      report = Ask();
      if (report.read && done(report)) break;
    }
    return report;
  }

  // Waits until the sheet is the window in front, as the taskbar shows its
  // title: only then do keys reach it.
  bool WaitInFront() {
    wchar_t title[128] = L"", shown[128] = L"";
    GetWindowTextW(sheet_, title, 128);
    for (DWORD start = GetTickCount(); GetTickCount() - start < 20000; Sleep(20)) {
      HWND taskbar = handheld_screen::Find(L"HHTaskBar");
      if (taskbar && GetWindowTextW(taskbar, shown, 128) && !wcscmp(shown, title)) return true;
    }
    return false;
  }

  long HostExit(DWORD timeoutMs = 5000) {
    if (!host_ || WaitForSingleObject(host_, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    return GetExitCodeProcess(host_, &code) ? static_cast<long>(code) : -1;
  }

  // Whole screen, saved and answered.
  today_screen::Image Shot(const char* what) {
    today_screen::Image shot;
    EXPECT_TRUE(handheld_screen::Grab(&shot));
    std::string name = Name(what);
    shot.Save(std::wstring(name.begin(), name.end()).c_str());
    return shot;
  }

  HANDLE host_ = nullptr;
  HWND sheet_ = nullptr;
  Screen screen_ = kSmall;
};

class SheetTest : public SheetHostRun, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenScreen(GetParam())); }

  int bar() const { return shell_bars::BarHeight(screen().width); }
  RECT ClientArea() const { return Rect(shell_bars::DialogArea(screen().width, screen().height, true)); }
  RECT VisibleDesktop() const {
    return Rect(shell_bars::VisibleDesktop(screen().width, screen().height, true));
  }

  // The tab control over `area`, every page on its display area.
  void ExpectLaidOver(const Report& r, const RECT& area, const char* when) {
    EXPECT_TRUE(Same(r.tabRect, area)) << when << ": tabs " << Show(r.tabRect) << " want " << Show(area);
    EXPECT_GE(r.display.top, area.top) << when;
    EXPECT_LT(r.display.bottom, area.bottom) << when << ": the tabs take the bottom row";
    for (size_t i = 0; i < r.pages.size(); ++i)
      EXPECT_TRUE(Same(r.pages[i].rect, r.display))
          << when << ": page " << i << " " << Show(r.pages[i].rect) << " want " << Show(r.display);
  }
};

const wchar_t* const kRussian[] = {L"Первая", L"Вторая", L"Третья", L"Четвёртая"};
const wchar_t* const kEnglish[] = {L"First", L"Second", L"Third", L"Fourth"};

TEST_P(SheetTest, TabsInAddPageOrderWithTheLanguageTextsAndTheTemplatesOfTheModule) {
  const struct {
    const wchar_t* args;
    const wchar_t* const* texts;
  } cases[] = {{L"", kRussian}, {L"lng", kEnglish}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "args '" << std::string(c.args, c.args + wcslen(c.args)) << "'");
    ASSERT_TRUE(StartHost(c.args));
    Report r = Ask();
    ASSERT_TRUE(r.read);
    ASSERT_EQ(r.tabs, sheet_host::kPages);
    ASSERT_EQ(r.texts.size(), 4u);
    ASSERT_EQ(r.pages.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(r.texts[i], c.texts[i]) << i;
      EXPECT_EQ(r.pages[i].label, L"Шаблон " + std::to_wstring(i + 1)) << i;
      EXPECT_EQ(r.pages[i].visible, i == 0) << i;
    }
    // Tabs left to right in call order along the bottom.
    for (int i = 1; i < 4; ++i) EXPECT_GT(r.tabAt[i].x, r.tabAt[i - 1].x);
    EXPECT_GT(r.tabAt[0].y, r.display.bottom);
    EXPECT_EQ(r.current, 0);
    EXPECT_EQ(r.shown, 0);
    EXPECT_EQ(r.focus, 0);
    Shot(*c.args ? "sheet_english" : "sheet_page0");
    ASSERT_TRUE(PostMessageW(sheet_, WM_COMMAND, IDCANCEL, 0));
    EXPECT_EQ(HostExit(), IDCANCEL);
    EndHost();
  }
}

TEST_P(SheetTest, ATapOnTheThirdTabHidesThePageShownAndShowsThatPageWithTheFocus) {
  ASSERT_TRUE(StartHost());
  Report before = Ask();
  ASSERT_EQ(before.tabAt.size(), 4u);
  handheld_screen::Tap(before.tabAt[2].x, before.tabAt[2].y);
  Report r = AskUntil([](const Report& x) { return x.current == 2; });
  EXPECT_EQ(r.current, 2);
  EXPECT_EQ(r.shown, 2);
  EXPECT_EQ(r.focus, 2);
  ASSERT_EQ(r.pages.size(), 4u);
  EXPECT_FALSE(r.pages[0].visible);
  EXPECT_TRUE(r.pages[2].visible);
  EXPECT_FALSE(r.pages[1].visible);
  EXPECT_FALSE(r.pages[3].visible);
  Shot("sheet_page2");
  // What a person types now lands in the page's edit box.
  handheld_screen::Type(L"Lumora 42");
  wchar_t text[64] = L"";
  HWND page = nullptr;
  // The edit box of the page shown: the only visible one of its class.
  struct Find {
    static BOOL CALLBACK Edit(HWND window, LPARAM found) {
      wchar_t name[32];
      if (GetClassNameW(window, name, 32) && !_wcsicmp(name, L"Edit") &&
          (GetWindowLongW(GetParent(window), GWL_STYLE) & WS_VISIBLE)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      }
      return TRUE;
    }
  };
  EnumChildWindows(sheet_, Find::Edit, reinterpret_cast<LPARAM>(&page));
  ASSERT_TRUE(page);
  DWORD_PTR got = 0;
  SendMessageTimeoutW(page, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &got);
  EXPECT_STREQ(text, L"Lumora 42");
}

// The taskbar restacks itself when the window in front changes; a tap is
// aimed at it once it has.
DWORD_PTR SettleTaskBar() {
  HWND taskbar = handheld_screen::Find(L"HHTaskBar");
  DWORD_PTR state = 0;
  if (taskbar) SendMessageTimeoutW(taskbar, taskbar::kQueryState, 0, 0, SMTO_NORMAL, 5000, &state);
  return state;
}

// The taskbar follows the window in front on its own timer: the Done button
// is tapped once the bar shows it, as a person taps what they see.
bool WaitForDoneButton() {
  for (int i = 0; i < 250; ++i) {
    if (SettleTaskBar() & taskbar::kDoneShown) return true;
    Sleep(20);
  }
  return false;
}

TEST_P(SheetTest, TabsAndPagesFollowTheInputPanelWithEveryNotice) {
  ASSERT_TRUE(StartHost());
  Report r = Ask();
  ASSERT_TRUE(r.read);
  ExpectLaidOver(r, ClientArea(), "panel down at start");
  int notices = r.notices;
  ASSERT_TRUE(handheld::Device(L"sip=on"));
  r = AskUntil([&](const Report& x) { return x.notices > notices; });
  EXPECT_EQ(r.notices, notices + 1);
  ExpectLaidOver(r, VisibleDesktop(), "panel up");
  today_screen::Image shot = Shot("sheet_input_panel");
  // The tabs sit right above the keyboard, which covers what is left.
  Box panel = shell_bars::SipArea(screen().width, screen().height);
  EXPECT_EQ(r.tabRect.bottom, panel.top);
  EXPECT_EQ(shot.At(0, panel.top), RGB(0x9C, 0xA4, 0xB4));
  input_panel::Key q;
  ASSERT_TRUE(input_panel::KeyAt(12, panel.right - panel.left, panel.bottom - panel.top, &q));
  EXPECT_EQ(q.ch, L'q');
  EXPECT_EQ(shot.At(panel.left + q.left + 4, panel.top + (q.top + q.bottom) / 2), RGB(255, 255, 255));

  notices = r.notices;
  ASSERT_TRUE(handheld::Device(L"sip=off"));
  r = AskUntil([&](const Report& x) { return x.notices > notices; });
  EXPECT_EQ(r.notices, notices + 1);
  ExpectLaidOver(r, ClientArea(), "panel down");

  // The taskbar's input-panel button: up, then down again.
  taskbar::Parts parts = taskbar::Layout(screen().width, bar(), true, true, true);
  int x = (parts.sip.left + parts.sip.right) / 2, y = bar() / 2;
  for (int up = 1; up >= 0; --up) {
    notices = r.notices;
    SettleTaskBar();
    handheld_screen::Tap(x, y);
    r = AskUntil([&](const Report& z) { return z.notices > notices; });
    EXPECT_EQ(r.notices, notices + 1);
    ExpectLaidOver(r, up ? VisibleDesktop() : ClientArea(), up ? "button: up" : "button: down");
  }
}

TEST_P(SheetTest, KeysOfTheInputPanelTypeIntoThePageWithTheFocus) {
  ASSERT_TRUE(handheld::Device(L"sip=on"));
  ASSERT_TRUE(StartHost());
  Report r = AskUntil([](const Report& x) { return x.focus == 0; });
  ASSERT_EQ(r.focus, 0);
  ASSERT_TRUE(WaitInFront());
  ExpectLaidOver(r, VisibleDesktop(), "panel up before the sheet");
  Box panel = shell_bars::SipArea(screen().width, screen().height);
  int w = panel.right - panel.left, h = panel.bottom - panel.top;
  // "ok", then Backspace takes the k away again, and "2".
  for (int index : {20, 31, input_panel::KeyCount() - 1, 1}) {
    input_panel::Key key;
    ASSERT_TRUE(input_panel::KeyAt(index, w, h, &key));
    handheld_screen::Tap(panel.left + (key.left + key.right) / 2, panel.top + (key.top + key.bottom) / 2);
  }
  HWND edit = nullptr;
  for (int i = 0; i < 50 && !edit; ++i) {
    HWND page = handheld_screen::ShownChild(sheet_, L"#32770");
    if (page) edit = FindWindowExW(page, nullptr, L"Edit", nullptr);
  }
  ASSERT_TRUE(edit);
  // The panel types as a keyboard does: the keys reach the page after the
  // taps that pressed them.
  wchar_t text[64] = L"";
  for (int i = 0; i < 100 && wcscmp(text, L"o2"); ++i) {
    if (i) Sleep(20);
    DWORD_PTR got = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &got);
  }
  EXPECT_STREQ(text, L"o2");
  Shot("input_panel_typed");
}

TEST_P(SheetTest, TheDoneButtonEndsTheSheetWithOk) {
  ASSERT_TRUE(StartHost());
  ASSERT_TRUE(Ask().read);
  ASSERT_TRUE(WaitForDoneButton());
  taskbar::Parts parts = taskbar::Layout(screen().width, bar(), true, true, true);
  handheld_screen::Tap((parts.done.left + parts.done.right) / 2, bar() / 2);
  EXPECT_EQ(HostExit(), IDOK);
}

TEST_P(SheetTest, TheMenuBarComesFromTheLanguageTexts) {
  const struct {
    const wchar_t* args;
    const wchar_t *apply, *cancel;
  } cases[] = {{L"", L"Применить", L"Отмена"}, {L"lng", L"Apply", L"Cancel"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(StartHost(c.args));
    Report r = Ask();
    ASSERT_EQ(r.buttons.size(), 2u);
    EXPECT_EQ(r.buttons[0].first, static_cast<int>(sheet_host::kApply));
    EXPECT_EQ(r.buttons[0].second, c.apply);
    EXPECT_EQ(r.buttons[1].first, IDCANCEL);
    EXPECT_EQ(r.buttons[1].second, c.cancel);
    ASSERT_TRUE(PostMessageW(sheet_, WM_COMMAND, IDCANCEL, 0));
    EXPECT_EQ(HostExit(), IDCANCEL);
    EndHost();
  }
}

TEST_P(SheetTest, TheMenuBarsCommandsReachTheDerivedSheet) {
  ASSERT_TRUE(StartHost(L"lng"));
  Report r = Ask();
  ASSERT_EQ(r.commands, 0);
  Shot("sheet_menu_bar");
  int y = screen().height - bar() / 2;
  handheld_screen::Tap(screen().width / 4, y);
  r = AskUntil([](const Report& x) { return x.commands > 0; });
  EXPECT_EQ(r.command, sheet_host::kApply);
  EXPECT_EQ(r.commands, 1);
  handheld_screen::Tap(screen().width * 3 / 4, y);
  EXPECT_EQ(HostExit(), IDCANCEL);
}

// Where the sheet opens when the owner's starting page lies outside the
// pages: on the tab the tab control keeps selected. It keeps the first tab
// for an index past the tabs and selects none for a negative one; then no
// page shows until a tab is tapped.
TEST_P(SheetTest, AStartingPageOutsideThePagesOpensOnTheTabTheTabControlSelects) {
  const struct {
    const wchar_t* args;
    int current;
  } cases[] = {{L"page 3", 3}, {L"page 4", 0}, {L"page 7", 0}, {L"page -1", -1}, {L"page -2147483648", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.args, c.args + wcslen(c.args)));
    ASSERT_TRUE(StartHost(c.args));
    Report r = Ask();
    ASSERT_EQ(r.pages.size(), 4u);
    EXPECT_EQ(r.current, c.current);
    EXPECT_EQ(r.shown, c.current);
    EXPECT_EQ(r.focus, c.current);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.pages[i].visible, i == c.current) << i;
    if (c.current < 0) {
      Shot("sheet_no_tab_selected");
      handheld_screen::Tap(r.tabAt[1].x, r.tabAt[1].y);
      r = AskUntil([](const Report& x) { return x.current == 1; });
      EXPECT_EQ(r.shown, 1);
      EXPECT_EQ(r.focus, 1);
    }
    ASSERT_TRUE(PostMessageW(sheet_, WM_COMMAND, IDCANCEL, 0));
    EXPECT_EQ(HostExit(), IDCANCEL);
    EndHost();
  }
}

// A caption the language library lacks gives an empty tab that a person can
// still tap to reach its page; a page whose template is missing keeps its
// tab, and that tab shows nothing.
TEST_P(SheetTest, AMissingCaptionGivesAnEmptyTabThatStillOpensItsPage) {
  ASSERT_TRUE(StartHost(L"lng missing-caption"));
  Report r = Ask();
  ASSERT_EQ(r.tabs, 4);
  ASSERT_EQ(r.texts.size(), 4u);
  EXPECT_EQ(r.texts[0], L"First");
  EXPECT_EQ(r.texts[1], L"");
  EXPECT_EQ(r.texts[2], L"Third");
  EXPECT_GT(r.tabAt[2].x - r.tabAt[0].x, 0);
  Shot("sheet_missing_caption");
  handheld_screen::Tap(r.tabAt[1].x, r.tabAt[1].y);
  r = AskUntil([](const Report& x) { return x.current == 1; });
  EXPECT_EQ(r.current, 1);
  EXPECT_EQ(r.shown, 1);
  ASSERT_EQ(r.pages.size(), 4u);
  EXPECT_TRUE(r.pages[1].visible);
  EXPECT_FALSE(r.pages[0].visible);
}

TEST_P(SheetTest, APageWithoutTemplateKeepsItsTabWhichShowsNothing) {
  ASSERT_TRUE(StartHost(L"missing-template"));
  Report r = Ask();
  ASSERT_EQ(r.tabs, 4);
  ASSERT_EQ(r.pages.size(), 4u);
  EXPECT_TRUE(Same(r.pages[2].rect, RECT{0, 0, 0, 0}));
  handheld_screen::Tap(r.tabAt[2].x, r.tabAt[2].y);
  r = AskUntil([](const Report& x) { return x.current == 2; });
  EXPECT_EQ(r.current, 2);
  EXPECT_EQ(r.shown, -1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(r.pages[i].visible) << i;
  // The other pages work.
  handheld_screen::Tap(r.tabAt[1].x, r.tabAt[1].y);
  r = AskUntil([](const Report& x) { return x.current == 1; });
  EXPECT_EQ(r.shown, 1);
  EXPECT_TRUE(r.pages[1].visible);
}

TEST_P(SheetTest, ARefusedTabLeavesThatPageAndTheLaterOnesOutAndTheSheetOpensOnAnEarlierOne) {
  ASSERT_TRUE(StartHost(L"refuse-tab 2 page 1"));
  Report r = Ask();
  ASSERT_EQ(r.tabs, 2);
  ASSERT_EQ(r.pages.size(), 4u);
  EXPECT_EQ(r.current, 1);
  EXPECT_EQ(r.shown, 1);
  EXPECT_TRUE(r.pages[1].visible);
  EXPECT_TRUE(Same(r.pages[2].rect, RECT{0, 0, 0, 0}));
  EXPECT_TRUE(Same(r.pages[3].rect, RECT{0, 0, 0, 0}));
  handheld_screen::Tap(r.tabAt[0].x, r.tabAt[0].y);
  r = AskUntil([](const Report& x) { return x.current == 0; });
  EXPECT_EQ(r.shown, 0);
  EXPECT_TRUE(r.pages[0].visible);
  EXPECT_FALSE(r.pages[1].visible);
}

TEST_P(SheetTest, WithoutATabControlTheSheetOpensEmptyAndDoneStillEndsIt) {
  ASSERT_TRUE(StartHost(L"no-tab-control"));
  Report r = Ask();
  ASSERT_TRUE(r.read);
  EXPECT_EQ(r.tabs, -1);
  ASSERT_EQ(r.pages.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Same(r.pages[i].rect, RECT{0, 0, 0, 0})) << i;
  EXPECT_TRUE(Same(ScreenRect(sheet_), ClientArea()));
  // The input panel's notice finds nothing to lay out.
  ASSERT_TRUE(handheld::Device(L"sip=on"));
  r = AskUntil([](const Report& x) { return x.notices > 0; });
  EXPECT_EQ(r.notices, 1);
  ASSERT_TRUE(WaitForDoneButton());
  taskbar::Parts parts = taskbar::Layout(screen().width, bar(), true, true, true);
  handheld_screen::Tap((parts.done.left + parts.done.right) / 2, bar() / 2);
  EXPECT_EQ(HostExit(), IDOK);
}

// The tab captions in the system font at the screen's resolution, as a VGA
// device shows them: on the large screen twice as wide and twice as high as
// on the small one, where they stay in the stock system font.
TEST_F(SheetHostRun, TabCaptionsGrowWithTheScreenBothWays) {
  const Screen screens[] = {kSmall, kLarge};
  std::vector<SIZE> captions[2];
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(Name("screen"));
    ASSERT_TRUE(OpenScreen(screens[s]));
    ASSERT_TRUE(StartHost());
    Report r = Ask();
    ASSERT_EQ(r.tabText.size(), static_cast<size_t>(sheet_host::kPages));
    captions[s] = r.tabText;
    if (s == 0)
      for (int i = 0; i < sheet_host::kPages; ++i) {
        EXPECT_EQ(r.tabText[i].cx, r.stockText[i].cx) << i;
        EXPECT_EQ(r.tabText[i].cy, r.stockText[i].cy) << i;
      }
    Shot("sheet_tab_captions");
    EndHost();
  }
  // Glyphs are fitted to whole pixels at each size: a tenth either way.
  for (int i = 0; i < sheet_host::kPages; ++i) {
    const SIZE &small = captions[0][i], &large = captions[1][i];
    EXPECT_NEAR(large.cx, 2 * small.cx, small.cx / 5 + 1) << "tab " << i << " width";
    EXPECT_NEAR(large.cy, 2 * small.cy, small.cy / 5 + 1) << "tab " << i << " height";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SheetTest, ::testing::Values(kSmall, kLarge),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.width > 320 ? "Large" : "Small");
                         });

}  // namespace
