/*
 * Starts, drives and closes the Today screen, which runs as a process on a desktop of its own, and
 * fetches pictures of it. Start launches it, waits for its ready event and window and keeps the
 * window in g_window; questions then go there as messages with a time limit, and input is posted
 * and followed by Settle. A keeper thread holds the desktop between screens, so that the next
 * Start can reuse it if the size is unchanged. EndDesktop gives up both screen and desktop.
 */
#include "today_screen.h"

#include <stdio.h>

#include "files.h"
#include "handheld.h"
#include "handheld_screen.h"
#include "png_image.h"
#include "simulator/hw_state.h"
#include "simulator/today_layout.h"
#include "simulator/today_shell.h"
#include "simulator/today_windows.h"

namespace today_screen {

namespace {

HWND g_window = nullptr;
// The number of the last mark Settle posted; it goes back to 0 with each new screen.
WPARAM g_mark = 0;
// The calling thread's own desktop, kept by Join for Leave. A non-null g_joined means that Join is
// in force.
HDESK g_home = nullptr;
HDESK g_joined = nullptr;

// False when the screen gave no answer within the time.
bool Answer(UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs, LRESULT* answer) {
  DWORD_PTR result = 0;
  if (!g_window ||
      !SendMessageTimeoutW(g_window, message, wParam, lParam, SMTO_NORMAL, timeoutMs, &result))
    return false;
  *answer = static_cast<LRESULT>(result);
  return true;
}

// Silence and an answer of 0 look the same to the caller; use Answer where the difference matters.
LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, DWORD timeoutMs = 5000) {
  LRESULT answer = 0;
  return Answer(message, wParam, lParam, timeoutMs, &answer) ? answer : 0;
}

// The screen looks at every value a handle may have, one call each: on a
// loaded machine that took over the 5 s of an ordinary question.
int ProcessObjects(WPARAM kind) {
  // Stays -1 when no answer comes, so that a failure cannot pass for a count.
  LRESULT count = -1;
  return Answer(today::kProcessObjects, kind, 0, 60000, &count) ? static_cast<int>(count) : -1;
}

bool Ready() {
  HANDLE ready = OpenEventW(SYNCHRONIZE, FALSE, today::kReadyEvent);
  if (!ready) return false;
  // A wait of 0 ms tests the event without blocking.
  bool set = WaitForSingleObject(ready, 0) == WAIT_OBJECT_0;
  CloseHandle(ready);
  return set;
}

// The screen's window, looked up on its desktop from wherever the caller is.
HWND LookUp() { return handheld_screen::FindAny(today::kWindowClass); }

// Everything posted before has been handled, and painted.
void Settle() {
  if (!g_window) return;
  // The mark is posted because sent messages overtake posted ones: once the screen reports this
  // number, the input queued before it has had its turn. The polling sleeps 3 s at most in total
  // and then goes on without an error.
  WPARAM mark = ++g_mark;
  PostMessageW(g_window, today::kMark, mark, 0);
  for (int i = 0; i < 300 && static_cast<WPARAM>(Ask(today::kLastMark)) != mark; ++i) Sleep(10);
  Ask(today::kFlush);
}

bool ReadBmp(const std::wstring& path, Image* image) {
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return false;
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
  // Takes just 32-bit pictures with a negative height, meaning top row first, the order
  // png_image::Encode needs. The limit of 4096 each way bounds the buffer allocated from the
  // file's own numbers.
  bool ok = fread(&file, sizeof(file), 1, f) == 1 && fread(&info, sizeof(info), 1, f) == 1 &&
            file.bfType == 0x4D42 && info.biBitCount == 32 && info.biHeight < 0 &&
            info.biWidth > 0 && info.biWidth <= 4096 && -info.biHeight <= 4096;
  if (ok) {
    image->width = info.biWidth;
    image->height = -info.biHeight;
    std::vector<uint32_t> rgb(static_cast<size_t>(image->width) * image->height);
    ok = fread(rgb.data(), 4, rgb.size(), f) == rgb.size();
    image->pixels.resize(rgb.size());
    // Red and blue change places: 0x00112233 becomes 0x00332211.
    for (size_t i = 0; i < rgb.size(); ++i)  // 0x00RRGGBB -> COLORREF
      image->pixels[i] = ((rgb[i] & 0xFF) << 16) | (rgb[i] & 0xFF00) | ((rgb[i] >> 16) & 0xFF);
  }
  fclose(f);
  return ok;
}

void ScreenSize(int* width, int* height) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  *width = s.screenWidth;
  *height = s.screenHeight;
}

// A thread of ours on the handheld's desktop keeps it (and its size) alive
// between screens: Wine ends a desktop a second after its last user left,
// and a new desktop costs that second and more.
struct Keeper {
  // joined says that the thread has made its attempt, ok whether it succeeded; width and height
  // are the size the desktop was made with.
  HANDLE thread = nullptr, quit = nullptr, joined = nullptr;
  bool ok = false;
  int width = 0, height = 0;
} g_keeper;

DWORD WINAPI KeepDesktop(LPVOID) {
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, GENERIC_ALL);
  g_keeper.ok = desktop && SetThreadDesktop(desktop);
  // Set after ok is stored, and on failure too, so StartKeeper wakes in either case and finds the
  // final value.
  SetEvent(g_keeper.joined);
  if (g_keeper.ok) WaitForSingleObject(g_keeper.quit, INFINITE);
  else if (desktop) CloseDesktop(desktop);
  return 0;
}

void StartKeeper(int width, int height) {
  g_keeper.quit = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  g_keeper.joined = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  g_keeper.thread = CreateThread(nullptr, 0, KeepDesktop, nullptr, 0, nullptr);
  if (g_keeper.thread) WaitForSingleObject(g_keeper.joined, 5000);
  g_keeper.width = width;
  g_keeper.height = height;
}

void ReleaseKeeper() {
  if (!g_keeper.thread) return;
  // The thread has to end before the events are closed, since it waits on one of them. Its end
  // also releases its hold on the desktop.
  SetEvent(g_keeper.quit);
  WaitForSingleObject(g_keeper.thread, 5000);
  CloseHandle(g_keeper.thread);
  CloseHandle(g_keeper.quit);
  CloseHandle(g_keeper.joined);
  // Clears ok as well, so the next Start makes a new desktop.
  g_keeper = Keeper();
}

bool DesktopExists() {
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, DESKTOP_READOBJECTS);
  if (!desktop) return false;
  CloseDesktop(desktop);
  return true;
}

bool Launch(const wchar_t* line, const wchar_t* desktop) {
  // CreateProcessW may write to the command line it is given, so it gets a writable copy.
  std::vector<wchar_t> buffer(line, line + wcslen(line) + 1);
  std::vector<wchar_t> name;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  if (desktop) {
    name.assign(desktop, desktop + wcslen(desktop) + 1);
    si.lpDesktop = name.data();
  }
  PROCESS_INFORMATION pi = {};
  // Wine now and then refuses a start under heavy load: tried once more, as
  // handheld::Start does.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
      return true;
    }
    Sleep(50);
  }
  return false;
}

// Closes a running screen; its desktop stays while the keeper holds it.
void CloseScreen() {
  // The calling thread leaves first, or it would itself keep alive the desktop that EndDesktop
  // waits to see gone.
  Leave();
  HWND screen = Ready() ? LookUp() : nullptr;
  // Cleared even when no screen is found, so later questions return their defaults and do not go
  // to a stale window.
  g_window = nullptr;
  if (!screen) return;
  today::CloseWindowProcess(screen);
}

}  // namespace

bool Start(const std::wstring& options, DWORD timeoutMs) {
  CloseScreen();
  int width = 240, height = 320;
  ScreenSize(&width, &height);
  // Input on the screen comes from the input tool alone: the shared
  // display's pointer would add stray moves.
  std::wstring shell = L"/nopointer " + options;
  wchar_t line[512];
  // The size is fixed when the desktop is made: after 240 x 320, a 320 x 240 screen needs a new
  // one even though the keeper still holds the old.
  bool reuse = g_keeper.ok && g_keeper.width == width && g_keeper.height == height && DesktopExists();
  if (reuse) {
    _snwprintf(line, 512, L"C:\\windows\\today.exe %ls", shell.c_str());
  } else {
    EndDesktop();
    // A program still on the old screen keeps it, at its old size.
    if (DesktopExists()) return false;
    _snwprintf(line, 512, L"C:\\windows\\explorer.exe /desktop=%ls,%dx%d C:\\windows\\today.exe %ls",
               today::kDesktopName, width, height, shell.c_str());
  }
  // _snwprintf writes no terminator when the text fills the buffer.
  line[511] = 0;
  // On a reused desktop today.exe is started there directly. Otherwise explorer.exe starts on the
  // caller's desktop and makes the new one.
  if (!Launch(line, reuse ? today::kDesktopName : nullptr)) return false;
  // The window is looked up only once the event is set, and both are needed. Only the sleeps are
  // counted, so the real wait can run past timeoutMs.
  for (DWORD waited = 0; !(Ready() && (g_window = LookUp())); waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  // Started this late because KeepDesktop opens the desktop and does not create it. On reuse the
  // keeper is already there.
  if (!g_keeper.thread) StartKeeper(width, height);
  g_mark = 0;
  Ask(today::kFlush);  // its first picture is on the screen
  return true;
}

void Stop() { CloseScreen(); }

void EndDesktop() {
  CloseScreen();
  ReleaseKeeper();
  // Waits up to 200 * 25 ms = 5 s, as the desktop outlives its last user for a moment.
  for (int i = 0; i < 200 && DesktopExists(); ++i) Sleep(25);
}

HWND Window() { return g_window; }
int ItemCount() { return static_cast<int>(Ask(today::kItemCount)); }
HWND Item(int index) {
  return index < 0 ? nullptr : reinterpret_cast<HWND>(Ask(today::kItemWindow, static_cast<WPARAM>(index)));
}
int Selection() { return g_window ? static_cast<int>(Ask(today::kSelection)) : -1; }
unsigned Refresh() { return static_cast<unsigned>(Ask(today::kStepRefresh)); }
int GdiObjects() { return ProcessObjects(0); }
int KernelHandles() { return ProcessObjects(1); }
bool Repaint(int count) {
  // Allows ten minutes in place of the usual 5 s; no answer counts as 0 and so gives false.
  return g_window && Ask(today::kRepaintItems, static_cast<WPARAM>(count), 0, 600000) == 1;
}

int Reloads() { return static_cast<int>(Ask(today::kReloadCount)); }

bool WaitForReloads(int count, DWORD timeoutMs) {
  for (DWORD waited = 0; Reloads() < count; waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  Ask(today::kFlush);
  return true;
}

void Key(UINT key) {
  PostMessageW(g_window, WM_KEYDOWN, key, 1);
  // Bits 31 and 30 mark a key that was down and is now released; the low 1 is the repeat count.
  PostMessageW(g_window, WM_KEYUP, key, 0xC0000001);
  Settle();
}

void Press(HWND window, int x, int y) {
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  Settle();
}
void Drag(HWND window, int x, int y) {
  // MK_LBUTTON makes the move one with the stylus down; Lift passes 0 because the button is up by
  // then.
  PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  Settle();
}
void Lift(HWND window, int x, int y) {
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  Settle();
}
void Tap(HWND window, int x, int y) {
  Press(window, x, y);
  Lift(window, x, y);
}

bool OpenOptions(int index, DWORD timeoutMs) {
  // Read before the request is posted, so that an options window that opens at once still shows as
  // a rise in the count.
  LRESULT before = Ask(today::kOptionsCount);
  if (!PostMessageW(g_window, today::kOpenOptions, static_cast<WPARAM>(index), 0)) return false;
  for (DWORD waited = 0; Ask(today::kOptionsCount) <= before; waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

bool Grab(HWND window, Image* image) {
  *image = Image();
  if (!g_window) return false;
  Ask(today::kFlush);
  return GrabFrom(g_window, window, image);
}

bool GrabFrom(HWND answerer, HWND window, Image* image) {
  *image = Image();
  today::GrabRequest request = {};
  request.window = static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window));
  wchar_t temp[MAX_PATH];
  DWORD n = GetTempPathW(MAX_PATH, temp);
  // Leaves room for the file name, which needs at most 11 + 10 + 4 = 25 units.
  if (!n || n > MAX_PATH - 40) return false;
  // The process id keeps test programs that run side by side from sharing a file.
  _snwprintf(request.path, MAX_PATH, L"%lstoday-grab-%lu.bmp", temp, GetCurrentProcessId());
  request.path[MAX_PATH - 1] = 0;
  COPYDATASTRUCT data = {today::kGrabData, sizeof(request), &request};
  DWORD_PTR answer = 0;
  // The request carries only a path: the answerer puts the picture in that file, and it is read
  // here after an answer of 1. WM_COPYDATA has to be sent, not posted, since its data is valid
  // only during the call.
  bool ok = SendMessageTimeoutW(answerer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL,
                                5000, &answer) &&
            answer == 1 && ReadBmp(request.path, image);
  // Deleted on failure too, so that no half-made picture stays behind.
  DeleteFileW(request.path);
  return ok;
}

bool Image::Save(const wchar_t* name) const {
  std::vector<unsigned char> png = png_image::Encode(width, height, pixels);
  if (png.empty()) return false;
  std::wstring folder = handheld::TestFolder() + L"shots";
  // The result is not checked, because the folder may exist already; a real failure shows when the
  // file is opened.
  CreateDirectoryW(folder.c_str(), nullptr);
  FILE* f = _wfopen((folder + L"\\" + name + L".png").c_str(), L"wb");
  if (!f) return false;
  bool ok = fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose comes first so that the file is closed whatever ok says, and a failed last flush counts
  // as a failed save.
  return fclose(f) == 0 && ok;
}

COLORREF Watermark(int x, int y) {
  int width = 240, height = 320;
  ScreenSize(&width, &height);
  // Worked out from the position and the current screen height, without asking the running screen.
  return static_cast<COLORREF>(today::WatermarkAt(x, y, height));
}

COLORREF Highlight() { return static_cast<COLORREF>(today::kHighlightColour); }

long RunOnScreen(const std::wstring& program, const std::wstring& args, DWORD timeoutMs) {
  return handheld::Run(program, args, timeoutMs, today::kDesktopName);
}

bool Join() {
  if (g_joined) return true;
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, GENERIC_ALL);
  if (!desktop) return false;
  HDESK home = GetThreadDesktop(GetCurrentThreadId());
  // Windows refuses this for a thread that already has windows or hooks. The globals are set only
  // after success, so Leave has nothing to undo after a failed Join.
  if (!SetThreadDesktop(desktop)) {
    CloseDesktop(desktop);
    return false;
  }
  g_home = home;
  g_joined = desktop;
  // The screen's desktop hook comes into a process with its first message.
  MSG msg;
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
  PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
  return true;
}

void Leave() {
  if (!g_joined) return;
  // The thread has to be back home first: a desktop handle in use by a thread cannot be closed.
  SetThreadDesktop(g_home);
  CloseDesktop(g_joined);
  g_joined = nullptr;
  g_home = nullptr;
}

}  // namespace today_screen
