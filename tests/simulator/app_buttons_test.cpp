// The handheld's application buttons: a press starts the program registered
// for it, read the way the shell reads it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "simulator/app_button_command.h"
#include "simulator/app_buttons.h"
#include "simulator/screen_input.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"

namespace {

const wchar_t kRecord[] = L"Software\\Lumora Tests\\Button";
const wchar_t kSpaced[] = L"C:\\handheld\\app buttons\\";

std::wstring ButtonKey(int button) {
  return std::wstring(today::kButtonKeys) + L"\\40C" + std::to_wstring(button);
}

std::wstring RecordText(const wchar_t* name) {
  wchar_t text[600] = L"";
  DWORD bytes = sizeof(text);
  if (RegGetValueW(HKEY_CURRENT_USER, kRecord, name, RRF_RT_REG_SZ, nullptr, text, &bytes) !=
      ERROR_SUCCESS)
    return L"";
  return text;
}

DWORD Starts() {
  DWORD n = 0;
  handheld::GetDword(HKEY_CURRENT_USER, kRecord, L"Starts", &n);
  return n;
}

// Waits until the recorder has started `count` times in all.
bool WaitForStarts(DWORD count, DWORD timeoutMs = 5000) {
  for (DWORD waited = 0; Starts() < count || RecordText(L"Path").empty(); waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

class AppButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handheld::Device(L"reset");
    for (int b = 1; b <= 4; ++b) handheld::DeleteTree(HKEY_LOCAL_MACHINE, ButtonKey(b).c_str());
    handheld::DeleteTree(HKEY_CURRENT_USER, kRecord);
    ASSERT_TRUE(today_screen::Start());
  }
  void TearDown() override {
    for (int b = 1; b <= 4; ++b) handheld::DeleteTree(HKEY_LOCAL_MACHINE, ButtonKey(b).c_str());
    handheld::DeleteTree(HKEY_CURRENT_USER, kRecord);
  }
  static void Register(int button, const std::wstring& line) {
    handheld::SetText(HKEY_LOCAL_MACHINE, ButtonKey(button).c_str(), nullptr, line);
  }
};

TEST_F(AppButtonsTest, AButtonStartsItsQuotedProgramWithArgumentsInItsFolder) {
  std::wstring recorder = handheld::TestFolder() + L"button_recorder.exe";
  Register(1, L"\"" + recorder + L"\" /one two");
  handheld_screen::Key(L"app1");
  ASSERT_TRUE(WaitForStarts(1));
  EXPECT_EQ(RecordText(L"Path"), recorder);
  EXPECT_EQ(RecordText(L"Args"), L"/one two");
  std::wstring folder = handheld::TestFolder();
  EXPECT_EQ(RecordText(L"Folder") + L"\\", folder);
}

TEST_F(AppButtonsTest, AnUnquotedProgramMayHaveSpacesInItsPath) {
  CreateDirectoryW(kSpaced, nullptr);
  std::wstring copy = std::wstring(kSpaced) + L"button recorder.exe";
  ASSERT_TRUE(CopyFileW((handheld::TestFolder() + L"button_recorder.exe").c_str(), copy.c_str(), FALSE));
  Register(2, copy + L" -x");
  handheld_screen::Key(L"app2", 300);  // held: one start
  ASSERT_TRUE(WaitForStarts(1));
  EXPECT_EQ(RecordText(L"Path"), copy);
  EXPECT_EQ(RecordText(L"Args"), L"-x");
  Sleep(300);
  EXPECT_EQ(Starts(), 1u);
  DeleteFileW(copy.c_str());
  RemoveDirectoryW(kSpaced);
}

TEST_F(AppButtonsTest, EachButtonStartsOnlyItsOwnAndAnUnregisteredOneNothing) {
  std::wstring recorder = handheld::TestFolder() + L"button_recorder.exe";
  Register(4, L"\"" + recorder + L"\" four");
  Register(3, L"");                            // empty
  Register(2, L"C:\\no\\such\\program.exe");  // names nothing that runs
  for (const wchar_t* key : {L"app1", L"app2", L"app3", L"left", L"enter"})
    handheld_screen::Key(key);
  handheld_screen::Key(L"app4");
  ASSERT_TRUE(WaitForStarts(1));
  EXPECT_EQ(RecordText(L"Args"), L"four");
  Sleep(500);
  EXPECT_EQ(Starts(), 1u);
  // Pressed again, it starts again.
  handheld_screen::Key(L"app4");
  EXPECT_TRUE(WaitForStarts(2));
}

// Typing on the screen is keyboard input like the buttons': it must leave
// the shell watching them, press after press.
TEST_F(AppButtonsTest, ButtonsStillStartTheirProgramsAfterTyping) {
  std::wstring recorder = handheld::TestFolder() + L"button_recorder.exe";
  Register(1, L"\"" + recorder + L"\" one");
  Register(2, L"\"" + recorder + L"\" two");
  const struct {
    const wchar_t* button;
    const wchar_t* args;
  } presses[] = {{L"app1", L"one"}, {L"app2", L"two"}, {L"app1", L"one"}};
  DWORD starts = 0;
  for (const auto& press : presses) {
    SCOPED_TRACE(press.button);
    handheld_screen::Type(L"a");
    handheld_screen::Key(press.button);
    ASSERT_TRUE(WaitForStarts(++starts)) << "the button started nothing after typing";
    EXPECT_EQ(RecordText(L"Args"), press.args);
  }
}

// A program's low-level hook, newer than the shell's, that passes the
// release of app1 on without calling the hooks after it, as the display
// does with a hook whose program does not answer in time: the event goes
// on, the shell's hook never sees it.
class ReleaseKeptFromTheShell {
 public:
  ReleaseKeptFromTheShell() {
    ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Run, this, 0, &id_);
    if (thread_) WaitForSingleObject(ready_, 10000);
  }
  ~ReleaseKeptFromTheShell() {
    if (thread_) {
      PostThreadMessageW(id_, WM_QUIT, 0, 0);
      WaitForSingleObject(thread_, 10000);
      CloseHandle(thread_);
    }
    CloseHandle(ready_);
  }
  ReleaseKeptFromTheShell(const ReleaseKeptFromTheShell&) = delete;
  ReleaseKeptFromTheShell& operator=(const ReleaseKeptFromTheShell&) = delete;
  bool hooked() const { return hooked_; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && lParam && wParam == WM_KEYUP &&
        reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode == today::kFirstAppButton)
      return 0;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static DWORD WINAPI Run(LPVOID param) {
    auto* self = static_cast<ReleaseKeptFromTheShell*>(param);
    HHOOK hook = nullptr;
    if (screen_input::JoinHandheld())
      hook = SetWindowsHookExW(WH_KEYBOARD_LL, Hook, GetModuleHandleW(nullptr), 0);
    self->hooked_ = hook != nullptr;
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue, for the quit
    SetEvent(self->ready_);
    while (hook && GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    if (hook) UnhookWindowsHookEx(hook);
    return 0;
  }
  HANDLE ready_ = nullptr, thread_ = nullptr;
  DWORD id_ = 0;
  volatile bool hooked_ = false;
};

// A release the shell never saw leaves the button working: the next press
// starts the program again.
TEST_F(AppButtonsTest, AReleaseTheShellMissedLeavesTheButtonWorking) {
  std::wstring recorder = handheld::TestFolder() + L"button_recorder.exe";
  Register(1, L"\"" + recorder + L"\" one");
  {
    ReleaseKeptFromTheShell hook;
    ASSERT_TRUE(hook.hooked());
    handheld_screen::Key(L"app1");
    ASSERT_TRUE(WaitForStarts(1));
  }
  handheld_screen::Key(L"app1");
  EXPECT_TRUE(WaitForStarts(2)) << "the press after a release the shell missed started nothing";
}

bool FakeExists(const std::wstring& path) {
  static const std::set<std::wstring> files = {L"\\Windows\\calendar.exe",
                                               L"C:\\Program Files\\My App\\app.exe",
                                               L"C:\\Program"};
  return files.count(path) > 0;
}

TEST(AppButtonCommand, SplitsProgramAndArgumentsAsTheShellReadsThem) {
  const struct {
    const wchar_t* line;
    bool ok;
    const wchar_t* program;
    const wchar_t* args;
  } cases[] = {
      {L"\\Windows\\calendar.exe", true, L"\\Windows\\calendar.exe", L""},
      {L"  \\Windows\\calendar.exe   -today ", true, L"\\Windows\\calendar.exe", L"-today"},
      {L"\"C:\\Program Files\\My App\\app.exe\" a \"b c\"", true,
       L"C:\\Program Files\\My App\\app.exe", L"a \"b c\""},
      {L"\"C:\\Program Files\\My App\\app.exe\"", true, L"C:\\Program Files\\My App\\app.exe", L""},
      // Unquoted: the shortest leading part that names a file.
      {L"C:\\Program Files\\My App\\app.exe /x", true, L"C:\\Program", L"Files\\My App\\app.exe /x"},
      {L"C:\\Program Files\\My App\\app.exe", true, L"C:\\Program", L"Files\\My App\\app.exe"},
      // Nothing that exists: the first word, which then fails to start.
      {L"D:\\none at all", true, L"D:\\none", L"at all"},
      {L"", false, L"", L""},
      {L"   ", false, L"", L""},
      {L"\"", false, L"", L""},
      {L"\"\" args", false, L"", L""},
      {L"\"C:\\unterminated", false, L"", L""},
  };
  for (const auto& c : cases) {
    std::wstring program, args;
    EXPECT_EQ(today::SplitCommand(c.line, FakeExists, &program, &args), c.ok) << c.line;
    EXPECT_EQ(program, c.program) << c.line;
    EXPECT_EQ(args, c.args) << c.line;
  }
  // A line longer than the shell reads is cut, never overrun.
  std::wstring program, args;
  std::wstring longLine = L"\\Windows\\calendar.exe " + std::wstring(5000, L'x');
  ASSERT_TRUE(today::SplitCommand(longLine, FakeExists, &program, &args));
  EXPECT_EQ(program, L"\\Windows\\calendar.exe");
  EXPECT_EQ(args.size(), today::kMaxCommandLine - 22);
}

}  // namespace
