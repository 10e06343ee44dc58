// The torch on the handheld's screen as a person uses it: started, tapped,
// started again; judged by the backlight level, the remembered level, the
// windows and the pixels of the screen.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"

using namespace handheld;

namespace {

const wchar_t kTorchClass[] = L"LumoraTorch";
// The branch and value the handheld's backlight driver reads.
const wchar_t kBranch[] = L"ControlPanel\\BackLight";
const wchar_t kBattery[] = L"Brightness";
const wchar_t kPower[] = L"ACBrightness";
const DWORD kNone = 0xDEADBEEF;  // no value stored
const wchar_t kTaskBarClass[] = L"HHTaskBar";

size_t White(const today_screen::Image& image) {
  size_t white = 0;
  for (uint32_t p : image.pixels) white += (p & 0xFFFFFF) == 0xFFFFFF;
  return white;
}

// Waits until the shell's taskbar is no longer shown.
bool TaskBarGone(DWORD milliseconds = 3000) {
  for (DWORD waited = 0; handheld_screen::Find(kTaskBarClass); waited += 20) {
    if (waited >= milliseconds) return false;
    Sleep(20);
  }
  return true;
}

void StoreProfile(DWORD minLevel, DWORD maxLevel, DWORD powerLevel = 1025) {
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Dev", 0);  // RegistryOnly
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Key", 0);  // HKEY_CURRENT_USER
  SetText(HKEY_LOCAL_MACHINE, kSettings, L"Cpl", kBranch);
  SetText(HKEY_LOCAL_MACHINE, kSettings, L"RNB", kBattery);
  SetText(HKEY_LOCAL_MACHINE, kSettings, L"RNP", kPower);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Min", minLevel);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Max", maxLevel);
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Pwr", powerLevel);
}

void StoreLevel(DWORD level, const wchar_t* name = kBattery) {
  DeleteTree(HKEY_CURRENT_USER, kBranch);
  if (level != kNone) SetDword(HKEY_CURRENT_USER, kBranch, name, level);
}

DWORD Level(const wchar_t* name = kBattery) {
  DWORD v = kNone;
  GetDword(HKEY_CURRENT_USER, kBranch, name, &v);
  return v;
}

DWORD Prv() {
  DWORD v = kNone;
  GetDword(HKEY_LOCAL_MACHINE, kSettings, L"Prv", &v);
  return v;
}

std::vector<std::wstring> CallsSince(size_t from) {
  std::vector<std::wstring> calls = Calls();
  if (from > calls.size()) from = calls.size();
  return std::vector<std::wstring>(calls.begin() + from, calls.end());
}

BOOL CALLBACK CountTorch(HWND window, LPARAM count) {
  wchar_t name[64];
  if (GetClassNameW(window, name, 64) && !wcscmp(name, kTorchClass))
    ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Torch windows on the handheld's screen, shown or not.
int TorchWindows() {
  HDESK desktop = OpenDesktopW(L"Handheld", 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
  if (!desktop) return -1;
  int count = 0;
  EnumDesktopWindows(desktop, CountTorch, reinterpret_cast<LPARAM>(&count));
  CloseDesktop(desktop);
  return count;
}

// torch.exe processes running on the handheld.
int TorchProcesses() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    count += !_wcsicmp(entry.szExeFile, L"torch.exe");
  CloseHandle(snapshot);
  return count;
}

// Waits until at most `count` torch.exe processes run. A torch takes its
// window down before it writes the level back, so only its end says the
// level is back.
bool TorchesDownTo(int count, DWORD milliseconds = 10000) {
  for (DWORD waited = 0; TorchProcesses() > count; waited += 20) {
    if (waited >= milliseconds) return false;
    Sleep(20);
  }
  return true;
}

// Hides the shining torch behind the user's back, so that a second start
// shows that it went through by showing it again. The dialog manager shows
// it once more when its queue first runs empty: the hide is done only once
// the torch has answered twice and stays hidden.
bool HideTorch(HWND torch) {
  DWORD_PTR answer = 0;
  for (int i = 0; i < 2; ++i)
    if (!SendMessageTimeoutW(torch, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer)) return false;
  for (int hidden = 0, looks = 0; hidden < 5; ++looks) {
    if (looks >= 250) return false;
    if (handheld_screen::Find(kTorchClass)) {
      hidden = 0;
      ShowWindow(torch, SW_HIDE);
    } else {
      ++hidden;
    }
    Sleep(20);
  }
  return true;
}

// torch.exe started on the screen as from a launcher; a torch still
// running when the test ends is closed.
class Torch {
 public:
  Torch() : process(handheld_screen::Start(std::wstring(kInstallFolder) + L"torch.exe", L"")) {
    // Its own window: a torch left from before would be brought forward by
    // this one, which then ends without a window of its own.
    for (DWORD waited = 0; process && !window && waited < 30000; waited += 20) {
      window = handheld_screen::FindOf(GetProcessId(process), kTorchClass);
      if (window || WaitForSingleObject(process, 20) == WAIT_OBJECT_0) break;
    }
  }
  ~Torch() {
    if (!process) return;
    if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
      if (window) PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
      if (WaitForSingleObject(process, 3000) == WAIT_TIMEOUT) TerminateProcess(process, 99);
    }
    CloseHandle(process);
  }
  Torch(const Torch&) = delete;
  Torch& operator=(const Torch&) = delete;
  // The exit code once it has ended within the wait; -1 when it did not.
  long Exit(DWORD milliseconds = 5000) const {
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process, milliseconds) != WAIT_OBJECT_0) return -1;
    GetExitCodeProcess(process, &code);
    return static_cast<long>(code);
  }
  HANDLE process;
  HWND window = nullptr;
};

class TorchScreen : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(today_screen::Start()); }
  void TearDown() override {
    // A torch that outlives its test would shine into the next one.
    EXPECT_TRUE(TorchesDownTo(0, 5000)) << "a torch still runs as the test ends";
    for (int i = 0; i < 25 && TorchProcesses() > 0; ++i) {
      if (HWND left = handheld_screen::FindAny(kTorchClass))
        PostMessageW(left, WM_COMMAND, IDCANCEL, 0);
      TorchesDownTo(0, 1000);
    }
    DeleteTree(HKEY_CURRENT_USER, kBranch);
    // Nothing of the test may outlive it: ctest waits for every holder of
    // its output, the screen included.
    today_screen::Stop();
  }
  Fresh fresh;
};

TEST_F(TorchScreen, ShinesAtTheHighestLevelUntilTheStylusIsLiftedThenGivesTheLevelBack) {
  StoreProfile(1, 7);
  StoreLevel(3);
  Torch torch;
  ASSERT_TRUE(torch.window);
  EXPECT_EQ(7u, Level());
  EXPECT_EQ(7u, WaitForPanel(7));
  // The stylus held on the screen: the touch alone does not end the torch.
  std::thread stylus([] { handheld_screen::Drag(100, 150, 104, 156, 800); });
  Sleep(400);
  EXPECT_TRUE(handheld_screen::Find(kTorchClass));
  EXPECT_EQ(7u, Level());
  stylus.join();
  // Its lift does.
  EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
  EXPECT_EQ(0, torch.Exit());
  EXPECT_EQ(3u, Level());
  EXPECT_EQ(3u, WaitForPanel(3));
}

// On battery with power-source switching on, the engine remembers the
// highest level while the torch shines and the level it gave back after.
// Each row: the power source, "Pwr", "Prv" while shining and after.
TEST_F(TorchScreen, RemembersTheBatteryLevelOnlyWithSwitchingOnAndOnBattery) {
  const struct {
    const wchar_t* power;
    DWORD powerLevel;
    const wchar_t* levelName;
    DWORD shining, after;
  } cases[] = {
      {L"power=battery", 5, kBattery, 7, 3},
      {L"power=battery", 1025, kBattery, kNone, kNone},  // switching off
      {L"power=external", 5, kPower, kNone, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " Pwr " << c.powerLevel);
    ASSERT_TRUE(Device(c.power));
    ClearSettings();
    StoreProfile(1, 7, c.powerLevel);
    StoreLevel(3, c.levelName);
    Torch torch;
    ASSERT_TRUE(torch.window);
    EXPECT_EQ(7u, Level(c.levelName));
    EXPECT_EQ(c.shining, Prv());
    handheld_screen::Tap(120, 160);
    EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
    EXPECT_EQ(0, torch.Exit());
    EXPECT_EQ(3u, Level(c.levelName));
    EXPECT_EQ(c.after, Prv());
  }
}

TEST_F(TorchScreen, ASecondStartBringsTheRunningTorchBackAndLeavesTheLevelAlone) {
  StoreProfile(1, 7, 5);
  StoreLevel(3);
  Torch first;
  ASSERT_TRUE(first.window);
  ASSERT_EQ(7u, WaitForPanel(7));
  // Hidden behind the user's back; the second start shows it again.
  ASSERT_TRUE(HideTorch(first.window));
  size_t before = Calls().size();
  Torch second;
  EXPECT_EQ(0, second.Exit());
  EXPECT_EQ(first.window, handheld_screen::WaitFor(kTorchClass, 3000));
  EXPECT_EQ(1, TorchWindows());
  // Nothing of the level was touched: no write, no event, no driver call.
  Sleep(200);
  for (const std::wstring& call : CallsSince(before)) ADD_FAILURE() << "call " << call;
  EXPECT_EQ(7u, Level());
  EXPECT_EQ(7u, Prv());
  EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(first.process, 0));
  handheld_screen::Tap(120, 160);
  EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
  EXPECT_EQ(0, first.Exit());
  EXPECT_EQ(3u, Level());
}

// Starts at the same moment, many times, from a launcher and from quick
// presses of the hardware button: never more than one torch shines, and
// the level found before the first comes back once every torch is ended
// (a start that comes as the torch ends may shine after it).
TEST_F(TorchScreen, StartsAtOnceShineOneAtATimeAndTheLevelBeforeComesBack) {
  const wchar_t kButton[] = L"Software\\Microsoft\\Shell\\Keys\\40C2";
  SetText(HKEY_LOCAL_MACHINE, kButton, nullptr,
          L"\"" + std::wstring(kInstallFolder) + L"torch.exe\"");
  StoreProfile(1, 10);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    StoreLevel(4);
    std::vector<HANDLE> starts;
    if (round % 2 == 0) {
      for (int i = 0; i < 3; ++i)
        starts.push_back(handheld_screen::Start(std::wstring(kInstallFolder) + L"torch.exe", L""));
    } else {
      for (int i = 0; i < 20; ++i) handheld_screen::Key(L"app2");
    }
    ASSERT_TRUE(handheld_screen::WaitFor(kTorchClass, 10000));
    EXPECT_EQ(10u, WaitForPanel(10));
    if (!starts.empty()) {
      // Started together, all but one end by themselves, with 0.
      int running = 3;
      for (int waited = 0; running > 1 && waited < 15000; waited += 20, Sleep(20)) {
        running = 0;
        for (HANDLE start : starts) running += WaitForSingleObject(start, 0) == WAIT_TIMEOUT;
      }
      EXPECT_EQ(1, running);
    }
    for (int torches = 0; torches < 25 && TorchProcesses() > 0; ++torches) {
      if (!handheld_screen::WaitFor(kTorchClass, 2000)) continue;
      EXPECT_EQ(1, TorchWindows());
      handheld_screen::Tap(120, 160);
      EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
    }
    EXPECT_EQ(0, TorchProcesses());
    for (HANDLE start : starts) {
      DWORD code = 99;
      EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(start, 10000));
      GetExitCodeProcess(start, &code);
      EXPECT_EQ(0u, code);
      CloseHandle(start);
    }
    EXPECT_EQ(4u, WaitForPanel(4));
    EXPECT_EQ(4u, Level());
    ASSERT_FALSE(HasFatalFailure());
  }
  DeleteTree(HKEY_LOCAL_MACHINE, kButton);
}

// The hardware button a person presses: the shell starts torch.exe; a
// second press only brings the running torch back, the level untouched.
TEST_F(TorchScreen, TheApplicationButtonStartsItAndASecondPressKeepsOne) {
  const wchar_t kButton[] = L"Software\\Microsoft\\Shell\\Keys\\40C2";
  SetText(HKEY_LOCAL_MACHINE, kButton, nullptr,
          L"\"" + std::wstring(kInstallFolder) + L"torch.exe\"");
  StoreProfile(1, 7);
  StoreLevel(3);
  handheld_screen::Key(L"app2");
  HWND torch = handheld_screen::WaitFor(kTorchClass);
  ASSERT_TRUE(torch);
  EXPECT_EQ(7u, WaitForPanel(7));
  // The shell's start of the second press may come long after the key on a
  // busy handheld; hidden, the torch shows when it has come. A start still
  // on its way as this torch ends would shine after it.
  ASSERT_TRUE(HideTorch(torch));
  size_t before = Calls().size();
  handheld_screen::Key(L"app2");
  EXPECT_EQ(torch, handheld_screen::WaitFor(kTorchClass, 15000));
  EXPECT_TRUE(TorchesDownTo(1));
  EXPECT_EQ(1, TorchWindows());
  for (const std::wstring& call : CallsSince(before)) ADD_FAILURE() << "call " << call;
  handheld_screen::Tap(120, 160);
  EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
  EXPECT_TRUE(TorchesDownTo(0));
  EXPECT_EQ(3u, Level());
  DeleteTree(HKEY_LOCAL_MACHINE, kButton);
}

// Settings a person or a broken tool may leave behind: a value too large
// for its field keeps its default, one of another type that fits is taken
// by its bytes; the torch still shines at the level the profile comes to,
// and gives the level back.
// Each row: what is wrong, the level stored at start (kNone: none, so the
// read delivers 0), the level while shining and after.
TEST_F(TorchScreen, BadSettingsStillShineAndEndCleanly) {
  const BYTE nine[4] = {9, 0, 0, 0};
  const struct {
    const char* what;
    void (*spoil)(const BYTE* nine);
    DWORD before, shining, after;
  } cases[] = {
      {"Max as a text too long for its field",
       [](const BYTE*) { SetText(HKEY_LOCAL_MACHINE, kSettings, L"Max", L"seven"); }, 3, 7, 3},
      {"Max as four bytes of binary: its bytes are the number",
       [](const BYTE* n) { SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Max", REG_BINARY, n, 4); }, 3,
       9, 3},
      {"Min equal to Max",
       [](const BYTE*) {
         SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Min", 5);
         SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Max", 5);
       },
       3, 5, 3},
      {"Dev as a short text", [](const BYTE*) { SetText(HKEY_LOCAL_MACHINE, kSettings, L"Dev", L"x"); },
       3, 7, 3},
      {"no level to read", [](const BYTE*) {}, kNone, 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSettings();
    StoreProfile(1, 7);
    c.spoil(nine);
    StoreLevel(c.before);
    Torch torch;
    ASSERT_TRUE(torch.window);
    EXPECT_EQ(c.shining, Level());
    handheld_screen::Tap(120, 160);
    EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
    EXPECT_EQ(0, torch.Exit());
    EXPECT_EQ(c.after, Level());
  }
}

// No settings key at all: the defaults name no branch, and a level never
// lands in a root key's values, so the torch shines white without touching
// the hardware and still ends cleanly.
TEST_F(TorchScreen, WithoutSettingsTheTorchStillShinesAndEnds) {
  ClearSettings();
  Torch torch;
  ASSERT_TRUE(torch.window);
  handheld_screen::Tap(120, 160);
  EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
  EXPECT_EQ(0, torch.Exit());
  for (const std::wstring& call : Calls()) ADD_FAILURE() << "call " << call;
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, L"", L""));
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, L"", L"Brightness"));
}

// White from edge to edge, on both screen sizes: the window covers the
// screen and nothing of the shell shows through.
TEST_F(TorchScreen, CoversTheWholeScreenInWhiteOnSmallAndLargeScreens) {
  const struct {
    int width, height;
    const wchar_t* shot;
  } screens[] = {{240, 320, L"torch_240x320"}, {480, 640, L"torch_480x640"}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.shot);
    ASSERT_TRUE(Device(L"screen=" + std::to_wstring(s.width) + L"x" + std::to_wstring(s.height)));
    ASSERT_TRUE(today_screen::Start());
    ClearSettings();
    StoreProfile(1, 7);
    StoreLevel(3);
    ASSERT_TRUE(handheld_screen::WaitFor(kTaskBarClass, 3000));
    // Before: the shell's taskbar and Today screen, far from white.
    today_screen::Image before;
    ASSERT_TRUE(handheld_screen::Grab(&before));
    before.Save((std::wstring(s.shot) + L"_before").c_str());
    EXPECT_LT(White(before), before.pixels.size() / 2);
    Torch torch;
    ASSERT_TRUE(torch.window);
    EXPECT_TRUE(TaskBarGone());
    RECT r = {};
    GetWindowRect(torch.window, &r);
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(0, r.top);
    EXPECT_EQ(s.width, r.right);
    EXPECT_EQ(s.height, r.bottom);
    // The first paint may still be on its way.
    today_screen::Image shot;
    int other = -1;
    for (int tries = 0; tries < 50 && other != 0; ++tries) {
      if (tries) Sleep(40);
      if (!handheld_screen::Grab(&shot)) continue;
      other = static_cast<int>(shot.pixels.size() - White(shot));
    }
    shot.Save(s.shot);
    EXPECT_EQ(s.width, shot.width);
    EXPECT_EQ(s.height, shot.height);
    EXPECT_EQ(0, other) << "pixels that are not white";
    handheld_screen::Tap(s.width / 2, s.height / 2);
    EXPECT_TRUE(handheld_screen::WaitGone(kTorchClass, 5000));
    EXPECT_EQ(0, torch.Exit());
    // The shell shows its taskbar again for the window that follows.
    EXPECT_TRUE(handheld_screen::WaitFor(kTaskBarClass, 3000));
  }
  ASSERT_TRUE(Device(L"screen=240x320"));
}

}  // namespace
