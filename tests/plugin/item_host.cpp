/*
 * Loads the plugin DLL into the test process and plays the shell around its item window. ItemHost
 * creates the item through an export, sends it messages and reads its height back from the record
 * they share, while ShellProc answers the item's requests for colour and background and notes them
 * in the current host. The queue is pumped after creation and after each sent message, so that
 * posted work is done before a test looks. Menus are driven from a second thread, and a whole test
 * program can be started again in a desktop of its own size.
 */
#include "item_host.h"

#include <stdio.h>

#include "png_file.h"
#include "tests/support/files.h"

namespace itemtest {

const wchar_t kInstalledPlugin[] = L"C:\\Program Files\\Orvane\\Lumora\\Lumora.dll";

namespace {
const wchar_t kShellClass[] = L"LumoraTestTodayShell";
// In bytes: 32 two-byte characters and two four-byte fields put the height at 72.
const size_t kCypOffset = 32 * 2 + 4 + 4;  // after szName, tlit, dwOrder
// A window procedure gets no object, so ShellProc finds the host here. Hosts must not overlap: the
// later one takes over the pointer, and destroying either clears it.
ItemHost* current = nullptr;

typedef HWND(WINAPI* InitializeItem)(void* item, HWND parent);

// The bound keeps a window that never validates itself from holding the test here, since its
// WM_PAINT would come back without end.
void Pump() {
  MSG m;
  for (int i = 0; i < 1000 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}
}  // namespace

// Runs this same executable with args and returns the number it writes to the result file, or -1
// if the start fails or about 280 seconds pass without one.
long RunInDesktop(const wchar_t* name, const wchar_t* size, const std::wstring& args) {
  wchar_t self[MAX_PATH] = {}, windows[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  GetWindowsDirectoryW(windows, MAX_PATH);
  std::wstring result = handheld::TestFolder() + L"screen_result_" + std::to_wstring(GetCurrentProcessId()) +
                        L"_" + name + L".txt";
  // A file left by an earlier process with the same id would otherwise be taken for the answer.
  DeleteFileW(result.c_str());
  // The new process inherits the environment, so the path must be set before the start; it is
  // cleared afterwards to keep it from later children.
  SetEnvironmentVariableW(L"LUMORA_SCREEN_RESULT", result.c_str());
  std::wstring program = std::wstring(windows) + L"\\explorer.exe";
  std::wstring line = L"explorer.exe /desktop=" + std::wstring(name) + L"," + size + L" \"" +
                      self + L"\" " + args;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  // CreateProcessW may write to its command line, hence the string's own buffer and not a
  // constant.
  BOOL started = CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &si, &pi);
  SetEnvironmentVariableW(L"LUMORA_SCREEN_RESULT", nullptr);
  if (!started) return -1;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // Explorer may come back before the program ends; its report says when.
  for (int waited = 0; waited < 280000; waited += 100) {
    FILE* f = _wfopen(result.c_str(), L"r");
    if (f) {
      long rc = -1;
      int n = fscanf(f, "%ld", &rc);
      fclose(f);
      // The file can exist before its number is written; until one can be read, the loop tries
      // again.
      if (n == 1) {
        DeleteFileW(result.c_str());
        return rc;
      }
    }
    Sleep(100);
  }
  return -1;
}

bool CopyTo(const std::wstring& from, const std::wstring& to) {
  return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

void Shot::Save(const wchar_t* name) const {
  std::wstring folder = handheld::TestFolder() + L"shots";
  CreateDirectoryW(folder.c_str(), nullptr);
  SavePng(folder + L"\\" + name + L".png", width, height, pixels);
}

LRESULT CALLBACK ItemHost::ShellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == 1124 && wParam == 0x10000022) {
    if (current) ++current->colourCount;
    return kHighlight;
  }
  if (message == 1125 && current) {
    // Must match the sender's layout field for field. The pointer in lParam is usable because item
    // and shell live in one process.
    struct Watermark {
      HDC hdc;
      RECT rc;
      HWND window;
    };
    const Watermark* w = reinterpret_cast<const Watermark*>(lParam);
    current->watermarkWindow = w->window;
    current->watermarkRect = w->rc;
    ++current->watermarkCount;
    HBRUSH brush = CreateSolidBrush(current->watermark);
    FillRect(w->hdc, &w->rc, brush);
    DeleteObject(brush);
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// One shell window for the whole program: a top-level window takes Wine
// seconds to go away, an item window none.
static HWND ShellWindow(WNDPROC proc) {
  static HWND shell = nullptr;
  if (shell) return shell;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kShellClass;
  RegisterClassW(&wc);
  // Topmost, because Grab copies what is on the screen and a window above would end up in the
  // picture.
  shell = CreateWindowExW(WS_EX_TOPMOST, kShellClass, L"Today", WS_POPUP | WS_VISIBLE, 0, 0,
                          GetSystemMetrics(SM_CXSCREEN), 120, nullptr, nullptr, wc.hInstance,
                          nullptr);
  return shell;
}

ItemHost::ItemHost(const std::wstring& dll) {
  // Set before the item is created, so that requests it makes during creation are already counted.
  current = this;
  shell_ = ShellWindow(ShellProc);
  dll_ = LoadLibraryW(dll.c_str());
  if (!dll_ || !shell_) return;
  auto create = reinterpret_cast<InitializeItem>(
      reinterpret_cast<void*>(GetProcAddress(dll_, MAKEINTRESOURCEA(240))));
  if (create) item_ = create(record_, shell_);
  Pump();
}

// The order matters: the item's window procedure lives in the DLL, so the window goes and its last
// messages are handled before the library is released.
ItemHost::~ItemHost() {
  if (item_) DestroyWindow(item_);
  Pump();
  if (dll_) FreeLibrary(dll_);
  current = nullptr;
}

LRESULT ItemHost::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = SendMessageW(item_, message, wParam, lParam);
  Pump();
  return r;
}

LRESULT ItemHost::Query() { return Send(kQueryRefresh, reinterpret_cast<WPARAM>(record_)); }
LRESULT ItemHost::QueryWithoutRecord() { return Send(kQueryRefresh, 0); }

DWORD ItemHost::RecordHeight() const {
  DWORD cyp;
  memcpy(&cyp, record_ + kCypOffset, sizeof(cyp));
  return cyp;
}

void ItemHost::SetRecordHeight(DWORD cyp) { memcpy(record_ + kCypOffset, &cyp, sizeof(cyp)); }

// Assumes a record that began as zeros; a zero written by the item goes unnoticed.
bool ItemHost::RecordUntouchedBesideHeight() const {
  for (size_t i = 0; i < sizeof(record_); ++i)
    if ((i < kCypOffset || i >= kCypOffset + 4) && record_[i] != 0) return false;
  return true;
}

Shot ItemHost::Grab() {
  Shot shot;
  shot.width = GetSystemMetrics(SM_CXSCREEN);
  shot.height = static_cast<int>(RecordHeight());
  // The shell window is 120 high and clips its children, so a taller item could not be copied
  // whole. The shot then comes back without pixels.
  if (shot.height <= 0 || shot.height > 120) return shot;
  SetWindowPos(item_, nullptr, 0, 0, shot.width, shot.height, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(item_, nullptr, FALSE);
  UpdateWindow(item_);
  Pump();
  HDC screen = GetDC(item_);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = shot.width;
  // A negative height makes the rows run top-down, so p[0] is the top left pixel.
  bi.bmiHeader.biHeight = -shot.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, shot.width, shot.height, screen, 0, 0, SRCCOPY);
  // GDI may batch its drawing; the copy must be finished before the bits are read directly.
  GdiFlush();
  const uint32_t* p = static_cast<const uint32_t*>(bits);
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  for (size_t i = 0; i < shot.pixels.size(); ++i) {
    uint32_t bgra = p[i];  // DIB order: blue in the low byte
    // Swaps red and blue and drops the top byte: 0x00112233 becomes 0x00332211.
    shot.pixels[i] = ((bgra & 0xFF) << 16) | (bgra & 0xFF00) | ((bgra >> 16) & 0xFF);
  }
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(item_, screen);
  return shot;
}

// Blocks until the dialog ends. -2 means the export is missing, distinct from the -1
// DialogBoxParamW returns when it fails.
INT_PTR ItemHost::RunOptions() {
  DLGPROC options = reinterpret_cast<DLGPROC>(
      reinterpret_cast<void*>(GetProcAddress(dll_, MAKEINTRESOURCEA(241))));
  if (!options) return -2;
  return DialogBoxParamW(dll_, L"IDD_TODAY_CUSTOM", shell_, options, 0);
}

// An open menu holds the thread that shows it, so the keys must come from another. Call Join
// before reading texts, at or seen, which that thread fills without a lock.
MenuDriver::MenuDriver(int choose, DWORD waitMs)
    : thread_([this, choose, waitMs] { Run(choose, waitMs); }) {}
MenuDriver::~MenuDriver() { Join(); }
void MenuDriver::Join() {
  if (thread_.joinable()) thread_.join();
}

void MenuDriver::Run(int choose, DWORD waitMs) {
  HWND menuWindow = nullptr;
  for (DWORD waited = 0; waited < waitMs && !menuWindow; waited += 10) {
    HWND w = FindWindowW(L"#32768", nullptr);
    if (w && IsWindowVisible(w)) menuWindow = w; else Sleep(10);
  }
  if (!menuWindow) return;
  HMENU menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, 0x01E1 /* MN_GETHMENU */, 0, 0));
  int count = menu ? GetMenuItemCount(menu) : 0;
  // A separator has no text and is kept as an empty string, so indexes in texts stay menu
  // positions.
  for (int i = 0; i < count && i < 16; ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    texts.push_back(text);
  }
  RECT r;
  GetWindowRect(menuWindow, &r);
  at = {r.left, r.top};
  seen = true;
  if (choose < 0) {
    PostMessageW(menuWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    return;
  }
  // Down from nothing selected: the first entry, then past the separator.
  for (int i = 0; i <= choose; ++i) {
    // Down skips separators by itself, so they get no key: with entries A, B, separator, C and
    // choose 3, three presses reach C.
    if (i < count && texts[i].empty()) continue;
    PostMessageW(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
  }
  PostMessageW(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
}

}  // namespace itemtest
