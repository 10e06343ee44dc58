/*
 * Starts Cfg.exe as a process of its own, or attaches to a running one, and works it from outside:
 * it reads the controls with window messages under a time limit and acts by taps and keys at
 * places on the screen. Start or Attach comes first, since the other methods build on the sheet,
 * process id and handle these two set. Pages, lists, editors and bars are looked up again at each
 * call, as they change while the program runs. Control messages that answer through a pointer go
 * through a block of memory inside the program. The destructor closes the program, by force if
 * Cancel does not end it.
 */
#include "tests/cfg/cfg_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/shell_bars.h"
#include "simulator/taskbar.h"
#include "simulator/today_shell.h"
#include "simulator/taskbar_layout.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_driver {

namespace {

// The limit counts for one message, so a method that sends several can wait longer in all.
const DWORD kAnswerMs = 5000;
const DWORD kMenuBarMs = 10000;

// A block of memory in the program's process, for the control messages
// whose answer is written through a pointer.
class Remote {
 public:
  // A failed open or allocation leaves address_ null; ok() then says false, and Write and Read
  // refuse. The block starts zeroed, as fresh pages do.
  Remote(HWND window, size_t bytes) : bytes_(bytes) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
  }
  ~Remote() {
    // The block is freed before the handle closes, since freeing needs the handle. MEM_RELEASE
    // takes the whole block and demands a size of 0.
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  // A copy would free the block and close the handle a second time.
  Remote(const Remote&) = delete;
  Remote& operator=(const Remote&) = delete;
  bool ok() const { return address_ != nullptr; }
  LPARAM address() const { return reinterpret_cast<LPARAM>(address_); }
  // Anything past the block's end is refused, and a partial transfer counts as a failure. In a
  // 16-byte block, 16 bytes at 0 pass, while 4 bytes at 16 reach 20 and do not.
  bool Write(const void* data, size_t bytes, size_t at = 0) {
    SIZE_T done = 0;
    return ok() && at + bytes <= bytes_ &&
           WriteProcessMemory(process_, static_cast<char*>(address_) + at, data, bytes, &done) &&
           done == bytes;
  }
  bool Read(void* data, size_t bytes, size_t at = 0) const {
    SIZE_T done = 0;
    return ok() && at + bytes <= bytes_ &&
           ReadProcessMemory(process_, static_cast<char*>(address_) + at, data, bytes, &done) &&
           done == bytes;
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  size_t bytes_;
};

// Answers -1 for a null window or when no answer comes in time. Controls also use -1 themselves,
// for instance for no selection, so the two look alike here. RowCount gives -1 this way on a page
// without a list.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR answer = 0;
  if (!window || !SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAnswerMs, &answer))
    return -1;
  return static_cast<LRESULT>(answer);
}

// IsWindowVisible answers only for the caller's own desktop.
bool Visible(HWND window) { return window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE); }

RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

POINT Middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A rectangle the control writes through lParam, mapped to the screen.
bool AskRect(HWND control, UINT message, WPARAM wParam, RECT* out, LONG firstWord = 0) {
  Remote block(control, sizeof(RECT));
  // LVM_GETITEMRECT reads from the left field which part of the row is wanted, so firstWord has to
  // be in the block before the message goes out.
  RECT r = {firstWord, 0, 0, 0};
  bool w = block.Write(&r, sizeof(r));
  LRESULT a = w ? Ask(control, message, wParam, block.address()) : -7;
  bool rd = block.Read(&r, sizeof(r));
  // Zero is the control's refusal, -1 no answer and -7 a block that could not be written; each
  // leaves *out untouched.
  if (!w || a <= 0 || !rd) return false;
  // Both corners are mapped, from the control's client area to the screen. With the client area
  // starting at (0, 26), a row {0, 40, 240, 80} becomes {0, 66, 240, 106}.
  MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&r), 2);
  *out = r;
  return true;
}

// The condition is tested before the clock, so even a limit of 0 gives it one try. The unsigned
// subtraction stays right when the tick count wraps round.
bool Wait(DWORD timeoutMs, bool (*done)(const Cfg&), const Cfg& cfg) {
  for (DWORD start = GetTickCount();; Sleep(20)) {
    if (done(cfg)) return true;
    if (GetTickCount() - start > timeoutMs) return false;
  }
}

// A page without a list is ready as soon as it shows; one with a list must have rows too.
bool PageShown(const Cfg& cfg) {
  HWND page = cfg.ShownPage();
  if (!page) return false;
  HWND list = cfg.List();
  return !list || cfg.RowCount() > 0;
}

}  // namespace

std::wstring Program() { return std::wstring(handheld::kInstallFolder) + L"Cfg.exe"; }
std::wstring LanguageLibrary() { return Program() + L".mui"; }

Cfg::~Cfg() {
  if (!process_) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    if (sheet_) PostMessageW(sheet_, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(process_, 3000) == WAIT_TIMEOUT) TerminateProcess(process_, 9);
  }
  // Termination only begins with the call above, so this waits for the process to be gone before
  // its handle is closed.
  WaitForSingleObject(process_, 5000);
  CloseHandle(process_);
}

bool Cfg::Start(DWORD timeoutMs) {
  process_ = handheld_screen::Start(Program(), L"");
  if (!process_) return false;
  processId_ = GetProcessId(process_);
  // The program may end before its sheet is of use, as a second start does; that fails at once
  // instead of using up the time. After a failure process_ stays set, so the destructor still
  // cleans up.
  for (DWORD start = GetTickCount(); !sheet_; Sleep(10)) {
    sheet_ = handheld_screen::FindOf(processId_, kSheetClass);
    if (WaitForSingleObject(process_, 0) == WAIT_OBJECT_0) return false;
    if (GetTickCount() - start > timeoutMs) return false;
  }
  return Wait(timeoutMs, PageShown, *this);
}

bool Cfg::Attach(DWORD timeoutMs) {
  for (DWORD start = GetTickCount(); !sheet_; Sleep(10)) {
    sheet_ = handheld_screen::Find(kSheetClass);
    if (GetTickCount() - start > timeoutMs) return false;
  }
  GetWindowThreadProcessId(sheet_, &processId_);
  // Waiting needs SYNCHRONIZE, the exit code PROCESS_QUERY_INFORMATION, and the destructor's last
  // resort PROCESS_TERMINATE.
  process_ = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, processId_);
  return process_ && Wait(timeoutMs, PageShown, *this);
}

// Answers -1 when there is no process or it still runs after the limit.
long Cfg::WaitForExit(DWORD timeoutMs) {
  if (!process_ || WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return static_cast<long>(code);
}

bool Cfg::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

HWND Cfg::Tabs() const { return sheet_ ? FindWindowExW(sheet_, nullptr, WC_TABCONTROLW, nullptr) : nullptr; }
int Cfg::SelectedTab() const { return static_cast<int>(Ask(Tabs(), TCM_GETCURSEL)); }
int Cfg::TabCount() const { return static_cast<int>(Ask(Tabs(), TCM_GETITEMCOUNT)); }

std::wstring Cfg::TabText(int index) const {
  HWND tabs = Tabs();
  const int units = 64;
  Remote block(tabs, sizeof(TCITEMW) + units * sizeof(wchar_t));
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  // The text buffer lies right behind the structure in the same block. The pointer must be an
  // address in the program's memory, because the control writes through it there.
  item.pszText = reinterpret_cast<LPWSTR>(block.address() + sizeof(TCITEMW));
  item.cchTextMax = units;
  wchar_t text[units] = L"";
  if (!block.Write(&item, sizeof(item)) || !Ask(tabs, TCM_GETITEMW, index, block.address()) ||
      !block.Read(text, sizeof(text), sizeof(TCITEMW)))
    return L"?";
  text[units - 1] = 0;
  return text;
}

RECT Cfg::TabOnScreen(int index) const {
  RECT r = {};
  AskRect(Tabs(), TCM_GETITEMRECT, index, &r);
  return r;
}

bool Cfg::TapTab(int index) {
  HWND tabs = Tabs();
  if (!tabs) return false;
  RECT row = ScreenRect(tabs);
  HWND arrows = FindWindowExW(tabs, nullptr, UPDOWN_CLASSW, nullptr);
  // Each round either taps the tab, seen whole, or one arrow toward it. The
  // control answers no rectangle for a tab scrolled out of its row.
  for (int round = 0; round < 2 * kPages + 2; ++round) {
    RECT tab = {};
    bool seen = AskRect(tabs, TCM_GETITEMRECT, index, &tab);
    // Shown arrows cover the end of the row, so a tab counts as whole only if it ends before them.
    LONG right = Visible(arrows) ? ScreenRect(arrows).left : row.right;
    if (seen && tab.left >= row.left && tab.right <= right) {
      POINT m = Middle(tab);
      handheld_screen::Tap(m.x, m.y);
      // A busy handheld takes the tap late; the selection is what counts.
      for (DWORD start = GetTickCount(); SelectedTab() != index && GetTickCount() - start < 10000;) Sleep(20);
      return SelectedTab() == index;
    }
    if (!Visible(arrows)) return false;
    // A tab with no rectangle gives no direction, so the first tab reaching into the row does. If
    // tab 2 is the first in view and tab 0 is wanted, 0 < 2 means scroll left.
    int firstSeen = kPages;
    RECT other;
    for (int i = 0; i < kPages && firstSeen == kPages; ++i)
      if (AskRect(tabs, TCM_GETITEMRECT, i, &other) && other.right > row.left) firstSeen = i;
    bool toLeft = seen ? tab.left < row.left : index < firstSeen;
    RECT a = ScreenRect(arrows);
    // The two arrows lie side by side, and a quarter of the width in from either edge is the
    // middle of one. For a control from 200 to 240 that is 210 or 230.
    int x = toLeft ? a.left + (a.right - a.left) / 4 : a.right - (a.right - a.left) / 4;
    handheld_screen::Tap(x, (a.top + a.bottom) / 2);
  }
  return false;
}

HWND Cfg::ShownPage() const { return handheld_screen::ShownChild(sheet_, L"#32770"); }

HWND Cfg::List() const {
  HWND page = ShownPage();
  return page ? GetDlgItem(page, 51001) : nullptr;
}

int Cfg::RowCount() const { return static_cast<int>(Ask(List(), LVM_GETITEMCOUNT)); }

RECT Cfg::RowOnScreen(int row) const {
  HWND list = List();
  // Scrolling moves the rows, so it has to come before the rectangle is asked for. FALSE asks for
  // the whole row, not just a part of it.
  Ask(list, LVM_ENSUREVISIBLE, row, FALSE);
  RECT r = {};
  AskRect(list, LVM_GETITEMRECT, row, &r, LVIR_BOUNDS);
  return r;
}

void Cfg::TapRow(int row) {
  // For a row {0, 66, 240, 106} the tap lands at (80, 74).
  RECT r = RowOnScreen(row);
  // On the caption line: an open editor covers the value line.
  handheld_screen::Tap(r.left + (r.right - r.left) / 3, r.top + (r.bottom - r.top) / 5);
}

HWND Cfg::Editor() const {
  HWND list = List();
  HWND editor = list ? GetDlgItem(list, kInPlaceEditorId) : nullptr;
  // An editor that exists but is hidden counts as none.
  return Visible(editor) ? editor : nullptr;
}

HWND Cfg::WaitForEditor(DWORD timeoutMs) const {
  for (DWORD start = GetTickCount();; Sleep(20)) {
    HWND editor = Editor();
    if (editor || GetTickCount() - start > timeoutMs) return editor;
  }
}

void Cfg::ChooseInEditor(int index, int storeRow) {
  HWND box = WaitForEditor();
  if (!box) return;
  int current = static_cast<int>(Ask(box, CB_GETCURSEL));
  // With nothing chosen, the first press lands on entry 0 and counting goes on from there: entry 2
  // then takes three presses in all.
  if (current < 0) current = 0, handheld_screen::Key(L"down");
  for (; current < index; ++current) handheld_screen::Key(L"down");
  for (; current > index; --current) handheld_screen::Key(L"up");
  TapRow(storeRow);
}

HWND Cfg::WaitForDialog(DWORD timeoutMs) const {
  // The sheet is of its own class; the editors are plain dialogs.
  for (DWORD start = GetTickCount();; Sleep(20)) {
    HWND dialog = handheld_screen::FindOf(processId_, L"#32770");
    if (dialog || GetTickCount() - start > timeoutMs) return dialog;
  }
}

void Cfg::TapControl(HWND dialog, int id) {
  POINT m = Middle(ScreenRect(GetDlgItem(dialog, id)));
  handheld_screen::Tap(m.x, m.y);
}

// Each call may block until the bar is found or the limit runs out, and then answers null.
HWND Cfg::MenuBar() const {
  // The shell shows the bar once the sheet is in front, a moment after it
  // first shows (later on a loaded handheld).
  for (DWORD start = GetTickCount();; Sleep(20)) {
    HWND bar = handheld_screen::FindOf(processId_, L"menu_worker");
    if (bar || GetTickCount() - start > kMenuBarMs) return bar;
  }
}

int Cfg::MenuButtonCount() const { return static_cast<int>(Ask(MenuBar(), TB_BUTTONCOUNT)); }

std::wstring Cfg::MenuButtonText(int index) const {
  HWND bar = MenuBar();
  Remote block(bar, sizeof(TBBUTTON) + 64 * sizeof(wchar_t));
  TBBUTTON button = {};
  if (!block.ok() || !Ask(bar, TB_GETBUTTON, index, block.address()) || !block.Read(&button, sizeof(button)))
    return L"?";
  // The toolbar gives text by command id, not by position, hence the button is read first. Without
  // a buffer it answers just the length; 63 characters still fit with the terminator.
  LRESULT length = Ask(bar, TB_GETBUTTONTEXTW, button.idCommand, 0);
  if (length < 0 || length >= 64) return L"?";
  wchar_t text[64] = L"";
  if (Ask(bar, TB_GETBUTTONTEXTW, button.idCommand, block.address() + sizeof(TBBUTTON)) < 0 ||
      !block.Read(text, sizeof(text), sizeof(TBBUTTON)))
    return L"?";
  text[63] = 0;
  return text;
}

void Cfg::TapMenu(int button) {
  // A tap before the bar shows lands on whatever lies there: the shell shows
  // it only once the sheet is in front, which a sheet that has shown its
  // rows may not be yet (the Today screen stays in front a while longer on
  // a loaded handheld).
  HWND menuBar = MenuBar();
  if (!menuBar) {
    ADD_FAILURE() << "Cfg's menu bar did not show: its sheet is not in front";
    return;
  }
  // The buttons share the bar's width, apply on the left, cancel on the right.
  RECT bar = ScreenRect(menuBar);
  // On a bar from 0 to 240 half is 120, so button 0 is tapped at 60 and button 1 at 180.
  int half = (bar.right - bar.left) / 2;
  handheld_screen::Tap(bar.left + half / 2 + button * half, (bar.top + bar.bottom) / 2);
}

void Cfg::TapApply() { TapMenu(0); }
void Cfg::TapCancel() { TapMenu(1); }

bool Cfg::TapOk() {
  const LRESULT kReady = taskbar::kShown | taskbar::kDoneShown;
  for (int i = 0; i < 250; ++i, Sleep(20)) {
    // Looked up each round: the bar hides for a moment as the foreground
    // changes, as it does when the sheet first shows.
    HWND taskbar = handheld_screen::Find(shell_meeting::kTaskBarClass);
    DWORD_PTR state = 0;
    if (taskbar) SendMessageTimeoutW(taskbar, taskbar::kQueryState, 0, 0, SMTO_NORMAL, kAnswerMs, &state);
    // Both bits must be set. A missing bar or an unanswered query leaves state at 0 and leads to
    // another round.
    if ((static_cast<LRESULT>(state) & kReady) != kReady) continue;
    int width = ScreenRect(taskbar).right;
    int bar = shell_bars::BarHeight(width);
    taskbar::Parts parts = taskbar::Layout(width, bar, true, true, true);
    handheld_screen::Tap((parts.done.left + parts.done.right) / 2, bar / 2);
    // True says that the tap was made, not that the program has acted on it; WaitForExit tells
    // that.
    return true;
  }
  return false;
}

std::wstring Cfg::RowCaption(int row) const {
  HWND list = List();
  const int units = 128;
  Remote block(list, sizeof(LVITEMW) + units * sizeof(wchar_t));
  LVITEMW item = {};
  item.iSubItem = 0;
  item.pszText = reinterpret_cast<LPWSTR>(block.address() + sizeof(LVITEMW));
  item.cchTextMax = units;
  wchar_t text[units] = L"";
  // This message answers the text's length, so 0 is an empty caption and only a negative answer is
  // a failure.
  if (!block.Write(&item, sizeof(item)) || Ask(list, LVM_GETITEMTEXTW, row, block.address()) < 0 ||
      !block.Read(text, sizeof(text), sizeof(LVITEMW)))
    return L"?";
  text[units - 1] = 0;
  return text;
}

std::wstring Cfg::ChoiceText(HWND box, int index) {
  // The platform carries a drop-down's text across processes itself.
  const int units = 128;
  LRESULT length = Ask(box, CB_GETLBTEXTLEN, index);
  if (length < 0 || length >= units) return L"?";
  wchar_t text[units] = L"";
  if (Ask(box, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text)) < 0) return L"?";
  text[units - 1] = 0;
  return text;
}

// At most 255 characters come back, as the 256 include the terminator. An empty result can also
// mean that the window gave no answer.
std::wstring Cfg::Text(HWND window) {
  wchar_t text[256] = L"";
  DWORD_PTR got = 0;
  if (!window || !SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                                      kAnswerMs, &got))
    return L"";
  text[255] = 0;
  return text;
}

// A second start that fails or outlasts the limit gives -1, never mistaken for the 0 of a proper
// end. One that hangs is terminated, so it cannot disturb what follows.
long RunSecond(DWORD timeoutMs) {
  HANDLE second = handheld_screen::Start(Program(), L"");
  if (!second) return -1;
  long code = -1;
  if (WaitForSingleObject(second, timeoutMs) == WAIT_OBJECT_0) {
    DWORD exit = 0;
    GetExitCodeProcess(second, &exit);
    code = static_cast<long>(exit);
  } else {
    TerminateProcess(second, 9);
  }
  CloseHandle(second);
  return code;
}

}  // namespace cfg_driver
