// Cfg and the popup on the handheld's screen at once, used as a person uses
// them: the popup from its hardware button with its menu bar, Cfg from the
// popup's "Настройка", a value editor open over the sheet, Cfg started again
// while it runs. Judged by where each tap lands (the window on top at the
// stylus), the apply count in the registry, the taskbar and the windows
// left on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "simulator/hw_state.h"
#include "simulator/taskbar.h"
#include "simulator/taskbar_layout.h"
#include "simulator/today_shell.h"
#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "ui/editor_dialogs.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const wchar_t kPopupClass[] = L"BrelPopup_cLass";
const wchar_t kMenuBarClass[] = L"menu_worker";
const int kColoursTab = 3;
const int kBarLeftRow = 0;
const DWORD kSeenMs = 10000;  // a person looks this long at most

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  if (window) GetWindowThreadProcessId(window, &process);
  return process;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = L"";
  if (window) GetClassNameW(window, name, 64);
  return name;
}

bool Shown(HWND window) { return window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE); }

BOOL CALLBACK CollectShown(HWND window, LPARAM list) {
  auto* all = reinterpret_cast<std::vector<HWND>*>(list);
  if (Shown(window)) all->push_back(window);
  return all->size() < 512;
}

// The handheld's shown top-level windows from the top down.
std::vector<HWND> Stack() {
  std::vector<HWND> windows;
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
  if (!desktop) return windows;
  EnumDesktopWindows(desktop, CollectShown, reinterpret_cast<LPARAM>(&windows));
  CloseDesktop(desktop);
  return windows;
}

// The window a stylus at (x, y) lands on: the first shown one from the top
// that covers the point.
HWND TopAt(int x, int y) {
  POINT p = {x, y};
  for (HWND window : Stack()) {
    RECT r;
    if (GetWindowRect(window, &r) && PtInRect(&r, p)) return window;
  }
  return nullptr;
}

// What lies on the screen, top first, for a failure's message.
std::string StackText() {
  std::string text;
  for (HWND window : Stack()) {
    RECT r = {};
    GetWindowRect(window, &r);
    std::wstring name = ClassOf(window);
    text += std::string(name.begin(), name.end()) + " pid " + std::to_string(ProcessOf(window)) + " (" +
            std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
            std::to_string(r.bottom) + ")\n";
  }
  return text;
}

// Polls until `done` answers true; false when the wait ran out.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = kSeenMs) {
  for (DWORD start = GetTickCount(); !done(); Sleep(20))
    if (GetTickCount() - start > timeoutMs) return false;
  return true;
}

// Threads that keep every processor busy while it lives.
class BusyMachine {
 public:
  BusyMachine() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    DWORD count = info.dwNumberOfProcessors;
    for (DWORD i = 0; i < count && i < 64; ++i) {
      HANDLE t = CreateThread(nullptr, 0, Spin, &stop_, 0, nullptr);
      if (t) threads_.push_back(t);
    }
  }
  ~BusyMachine() {
    stop_ = true;
    for (HANDLE t : threads_) {
      WaitForSingleObject(t, 5000);
      CloseHandle(t);
    }
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

 private:
  static DWORD WINAPI Spin(LPVOID stop) {
    volatile unsigned long n = 0;
    while (!*static_cast<std::atomic<bool>*>(stop)) ++n;
    return 0;
  }
  std::atomic<bool> stop_{false};
  std::vector<HANDLE> threads_;
};

class SharedScreenTest : public CfgTest {
 protected:
  void SetUp() override {
    CfgTest::SetUp();
    // The popup with its menu bar stays open until closed.
    handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Pop_Menu", 1);
    handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Pop_Hide", 0);
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      HWND left = handheld_screen::Find(kPopupClass);
      if (!left) break;
      PostMessageW(left, WM_CLOSE, 0, 0);
      handheld_screen::WaitGone(kPopupClass, 2000);
    }
    CfgTest::TearDown();
  }

  int Bar() const { return screen().width > 320 ? 52 : 26; }
  // The middle of the menu bar's left and right button.
  POINT BarLeft() const { return {screen().width / 4, screen().height - Bar() / 2}; }
  POINT BarRight() const { return {screen().width * 3 / 4, screen().height - Bar() / 2}; }

  // Waits until the menu bar a person sees along the bottom is the one of
  // that process; false (with the screen's windows in the message) when it
  // is not within the wait.
  ::testing::AssertionResult BarInFrontOf(DWORD process, DWORD timeoutMs = kSeenMs) {
    POINT p = BarLeft();
    for (DWORD start = GetTickCount();; Sleep(20)) {
      HWND top = TopAt(p.x, p.y);
      if (ClassOf(top) == kMenuBarClass && ProcessOf(top) == process) return ::testing::AssertionSuccess();
      if (GetTickCount() - start > timeoutMs)
        return ::testing::AssertionFailure() << "the bar along the bottom is not that of process " << process
                                             << "; the screen from the top:\n"
                                             << StackText();
    }
  }

  // The popup from its hardware button, once its menu bar shows.
  HWND OpenPopup() {
    handheld_screen::Key(L"app1");
    HWND popup = handheld_screen::WaitFor(kPopupClass);
    EXPECT_NE(popup, nullptr) << "app1 opened no popup";
    if (popup) EXPECT_TRUE(BarInFrontOf(ProcessOf(popup)));
    return popup;
  }

  // The taskbar's state bits and the title it shows.
  static LRESULT TaskBarState() {
    HWND bar = handheld_screen::Find(shell_meeting::kTaskBarClass);
    DWORD_PTR state = 0;
    if (bar) SendMessageTimeoutW(bar, taskbar::kQueryState, 0, 0, SMTO_NORMAL, 5000, &state);
    return static_cast<LRESULT>(state);
  }
  static std::wstring TaskBarTitle() {
    TaskBarState();  // it looks at the window in front first
    return Cfg::Text(handheld_screen::Find(shell_meeting::kTaskBarClass));
  }
  static bool SipUp() {
    hw::Lock lock;
    hw::State s;
    hw::Load(&s);
    return s.sip != 0;
  }

  // The popup has reloaded once it took the settings-changed event.
  bool WaitForPopupReload() { return WaitUntil([&] { return !EventSet(); }); }

  // The point of a taskbar part: the start flag or the round "ok".
  POINT TaskBarPart(taskbar::Part part) const {
    taskbar::Parts parts = taskbar::Layout(screen().width, Bar(), true, true, true);
    const taskbar::Box& box = part == taskbar::kStartPart ? parts.start : parts.done;
    return {(box.left + box.right) / 2, Bar() / 2};
  }

  static bool WaitForApplies(DWORD count, DWORD timeoutMs = kSeenMs) {
    for (DWORD start = GetTickCount(); Setting(L"Apl", 0) != count; Sleep(20))
      if (GetTickCount() - start > timeoutMs) return false;
    return true;
  }
};

// Popup with its menu bar -> "Настройка" -> Cfg's "Применить": the apply
// goes to Cfg, never to the popup's "OK" that lay in the same place, twenty
// times in a row, the last ten while every processor is busy.
TEST_P(SharedScreenTest, EachMenuBarGoesWithItsProgramAndTakesOnlyItsTaps) {
  std::unique_ptr<BusyMachine> busy;
  for (int round = 0; round < 20 && !HasFatalFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (round == 10) busy.reset(new BusyMachine);
    HWND popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    DWORD popupProcess = ProcessOf(popup);
    handheld_screen::Tap(BarRight().x, BarRight().y);  // "Настройка"
    cfg_.reset(new Cfg);
    ASSERT_TRUE(cfg_->Attach()) << "Настройка started no Cfg; the screen:\n" << StackText();
    ASSERT_TRUE(BarInFrontOf(ProcessOf(cfg_->sheet())));
    EXPECT_TRUE(WaitUntil([&] { return !Shown(handheld_screen::FindOf(popupProcess, kMenuBarClass)); }))
        << "one menu bar at a time: the popup's is put away while Cfg is in front";
    if (round == 0) Shot("shared_cfg_over_popup");
    DWORD applies = Setting(L"Apl", 0);
    std::string before = StackText();
    cfg_->TapApply();
    EXPECT_TRUE(WaitForApplies(applies + 1)) << "Применить did not apply; the screen before the tap:\n"
                                             << before << "and after it:\n"
                                             << StackText();
    EXPECT_EQ(handheld_screen::Find(kPopupClass), popup) << "the popup was closed by the tap";
    // The popup reloads after the apply; Cfg stays the program in use.
    EXPECT_TRUE(WaitForPopupReload());
    EXPECT_TRUE(BarInFrontOf(ProcessOf(cfg_->sheet())));
    cfg_->TapCancel();
    EXPECT_EQ(cfg_->WaitForExit(), 0);
    EXPECT_TRUE(WaitForApplies(applies + 1, 0)) << "Отмена went elsewhere";
    EXPECT_EQ(handheld_screen::Find(kPopupClass), popup);
    // The second press of the button closes the popup.
    handheld_screen::Key(L"app1");
    EXPECT_TRUE(handheld_screen::WaitGone(kPopupClass, kSeenMs))
        << "the second press left the popup; the screen:\n" << StackText();
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, popupProcess);
    if (process) {
      EXPECT_EQ(WaitForSingleObject(process, kSeenMs), WAIT_OBJECT_0);
      CloseHandle(process);
    }
    // The person presses the button again once the Today screen is back.
    EXPECT_TRUE(WaitUntil([] { return TaskBarTitle() == L"Today"; }));
  }
}

// The colour editor open over the sheet: the sheet's menu bar stays in
// sight, but neither its "Отмена" and "Применить" nor the taskbar's ok reach
// the sheet under the editor; Cfg started again brings the editor forward
// above its sheet; once the editor is closed the bar works again.
TEST_P(SharedScreenTest, AValueEditorHoldsItsSheet) {
  Cfg& cfg = StartCfg();
  ASSERT_TRUE(cfg.TapTab(kColoursTab));
  cfg.TapRow(kBarLeftRow);
  HWND editor = cfg.WaitForDialog();
  ASSERT_NE(editor, nullptr) << "no colour editor";
  std::wstring caption = Cfg::Text(editor);
  EXPECT_TRUE(BarInFrontOf(ProcessOf(cfg.sheet()))) << "the sheet's bar stays under its editor";
  EXPECT_TRUE(WaitUntil([&] { return TaskBarTitle() == caption; })) << "the editor is in front";
  EXPECT_FALSE(TaskBarState() & taskbar::kDoneShown) << "no ok for the sheet under its editor";
  Shot("shared_editor_over_sheet");
  DWORD applies = Setting(L"Apl", 0);
  handheld_screen::Tap(BarRight().x, BarRight().y);  // "Отмена"
  handheld_screen::Tap(BarLeft().x, BarLeft().y);    // "Применить"
  // A tap the editor takes comes after whatever the bar posted.
  Cfg::TapControl(editor, IDC_COLOR_TEXT);
  EXPECT_TRUE(cfg.Running());
  EXPECT_TRUE(Shown(cfg.sheet())) << "Отмена ended the sheet under its editor";
  EXPECT_TRUE(Shown(editor));
  EXPECT_EQ(Setting(L"Apl", 0), applies) << "Применить saved from under the editor";

  // The Today screen over Cfg, then Cfg started again: the editor comes
  // forward over its sheet and takes the stylus.
  POINT start = TaskBarPart(taskbar::kStartPart);
  handheld_screen::Tap(start.x, start.y);
  EXPECT_TRUE(WaitUntil([&] { return ClassOf(TopAt(screen().width / 2, screen().height / 2)) == today::kWindowClass; }))
      << StackText();
  EXPECT_EQ(cfg_driver::RunSecond(), 0);
  RECT e = {};
  GetWindowRect(editor, &e);
  EXPECT_TRUE(WaitUntil([&] { return TopAt((e.left + e.right) / 2, (e.top + e.bottom) / 2) == editor; }))
      << StackText();
  EXPECT_EQ(TopAt(screen().width / 2, Bar() + 4), cfg.sheet()) << "the sheet under its editor\n" << StackText();
  EXPECT_TRUE(WaitUntil([&] { return TaskBarTitle() == caption; })) << "the editor is in front";
  EXPECT_TRUE(BarInFrontOf(ProcessOf(cfg.sheet())));
  Shot("shared_editor_brought_forward");

  Cfg::TapControl(editor, IDCANCEL);
  EXPECT_TRUE(WaitUntil([&] { return !Shown(editor) || !IsWindow(editor); }));
  // The person taps once the sheet is back in front with its ok and its bar.
  EXPECT_TRUE(WaitUntil([&] { return TaskBarTitle() == Cfg::Text(cfg.sheet()) && (TaskBarState() & taskbar::kDoneShown); }))
      << "the sheet is in front again";
  EXPECT_TRUE(BarInFrontOf(ProcessOf(cfg.sheet())));
  std::string before = StackText();
  cfg.TapApply();
  EXPECT_TRUE(WaitForApplies(applies + 1)) << "the bar works again once the editor is closed; the screen before the tap:\n"
                                           << before << "and after it:\n"
                                           << StackText();
  CancelCfg();
}

// The popup open and Cfg in front: each apply makes the popup reload and
// come to the top, but Cfg stays the window in front, so the taskbar's ok
// stays where it was and a tap on it ends Cfg (never the input panel).
TEST_P(SharedScreenTest, APopupReloadLeavesTheProgramInUseInFront) {
  HWND popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  Cfg& cfg = StartCfg();
  ASSERT_TRUE(BarInFrontOf(ProcessOf(cfg.sheet())));
  DWORD applies = Setting(L"Apl", 0);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("apply " + std::to_string(i));
    cfg.TapApply();
    EXPECT_TRUE(WaitForApplies(applies + i));
    EXPECT_TRUE(WaitForPopupReload());
    RECT p = {};
    GetWindowRect(popup, &p);
    EXPECT_TRUE(WaitUntil([&] { return TopAt((p.left + p.right) / 2, (p.top + p.bottom) / 2) == popup; }))
        << "the reload brings the popup to the top\n" << StackText();
    EXPECT_EQ(TaskBarTitle(), L"Lumora");
    EXPECT_TRUE(TaskBarState() & taskbar::kDoneShown) << "Cfg stays in front";
    EXPECT_TRUE(BarInFrontOf(ProcessOf(cfg.sheet()), 0));
  }
  Shot("shared_popup_reloaded_over_cfg");
  // Where the person saw ok.
  POINT ok = TaskBarPart(taskbar::kDonePart);
  handheld_screen::Tap(ok.x, ok.y);
  EXPECT_EQ(cfg.WaitForExit(), 0) << "ok ended Cfg";
  EXPECT_EQ(Setting(L"Apl", 0), applies + 4) << "ok applies";
  EXPECT_FALSE(SipUp()) << "the tap raised the input panel";
  EXPECT_EQ(handheld_screen::Find(kPopupClass), popup);
  // Cfg gone, the window on top comes in front: the popup, not the Today
  // screen under it.
  RECT p = {};
  GetWindowRect(popup, &p);
  // The popup has no title; the Today screen's is "Today".
  EXPECT_TRUE(WaitUntil([&] {
    return TopAt((p.left + p.right) / 2, (p.top + p.bottom) / 2) == popup && TaskBarTitle() == L"";
  })) << "the popup is not the window in front\n" << StackText();
  Shot("shared_popup_after_cfg");
}

INSTANTIATE_TEST_SUITE_P(Small, SharedScreenTest, ::testing::Values(kSmall));

}  // namespace
}  // namespace cfg_test
