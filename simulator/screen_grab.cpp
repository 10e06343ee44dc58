/*
 * Builds one picture of the screen by having the process behind each visible window copy its
 * pixels into shared memory. Compose takes the canvas size from the shared hardware state,
 * installs the message hook, then collects the windows and paints them from the lowest to the
 * topmost. For each one, CopyOne creates a numbered section, sends that number to the window and
 * hands the rows to Lay once the copy is marked done. The hook has to stay installed until the
 * last request has returned.
 */
#include "screen_grab.h"

#include <wchar.h>

#include "hw_state.h"

namespace screen_grab {

namespace {

const DWORD kAnswerMs = 3000;
const int kMaxWindows = 512;

// Windows arrive topmost first, so when the list is full and FALSE stops the enumeration, the ones
// left out are the lowest.
BOOL CALLBACK Collect(HWND window, LPARAM list) {
  auto* windows = reinterpret_cast<std::vector<HWND>*>(list);
  if (IsWindowVisible(window) && !IsIconic(window)) windows->push_back(window);
  return windows->size() < static_cast<size_t>(kMaxWindows);
}

struct Canvas {
  int width, height;
  std::vector<uint32_t>* pixels;
};

// Lays a copied window (0x00RRGGBB rows) on the canvas at its place.
void Lay(const Canvas& canvas, const RECT& place, const uint32_t* rows) {
  int w = place.right - place.left;
  for (int y = place.top < 0 ? 0 : place.top; y < place.bottom && y < canvas.height; ++y)
    for (int x = place.left < 0 ? 0 : place.left; x < place.right && x < canvas.width; ++x) {
      // Source indexes count from the window's own corner, so a window at left -10 starts with its
      // column 10 at canvas x 0. Red and blue then trade places: 0x00112233 is stored as
      // 0x00332211.
      uint32_t c = rows[static_cast<size_t>(y - place.top) * w + (x - place.left)];
      (*canvas.pixels)[static_cast<size_t>(y) * canvas.width + x] =
          ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
}

// Asks the window's own process for its pixels; false when it did not
// answer (a hung program's window is left out).
bool CopyOne(HWND window, UINT request, const Canvas& canvas) {
  static LONG serial = 0;
  RECT place;
  if (!GetWindowRect(window, &place)) return false;
  int w = place.right - place.left, h = place.bottom - place.top;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  // The process id in the upper half keeps two grabbing processes apart, the counter successive
  // requests of one process.
  unsigned long long number =
      (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) |
      static_cast<unsigned long>(InterlockedIncrement(&serial));
  wchar_t name[64];
  _snwprintf(name, 64, L"%ls%llu", kSectionPrefix, number);
  name[63] = 0;
  unsigned long long bytes = sizeof(SectionHead) + static_cast<unsigned long long>(w) * h * 4;
  HANDLE section = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                      static_cast<DWORD>(bytes >> 32), static_cast<DWORD>(bytes),
                                      name);
  if (!section) return false;
  auto* head = static_cast<SectionHead*>(MapViewOfFile(section, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  bool ok = false;
  if (head) {
    head->width = static_cast<uint32_t>(w);
    head->height = static_cast<uint32_t>(h);
    head->done = 0;
    DWORD_PTR ignored;
    SendMessageTimeoutW(window, request, static_cast<WPARAM>(number), 0,
                        SMTO_NORMAL | SMTO_ABORTIFHUNG, kAnswerMs, &ignored);
    // The send's own result is not enough: a window can answer the message without anything having
    // been copied.
    ok = head->done == 1;
    if (ok) Lay(canvas, place, reinterpret_cast<const uint32_t*>(head + 1));
    UnmapViewOfFile(head);
  }
  CloseHandle(section);
  return ok;
}

}  // namespace

bool Compose(int* width, int* height, std::vector<uint32_t>* pixels) {
  // The handheld's screen size; this process's own screen metrics are those
  // of the desktop made before it started.
  hw::State state;
  {
    hw::Lock lock;
    hw::Load(&state);
  }
  int w = state.screenWidth, h = state.screenHeight;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  UINT request = RegisterWindowMessageW(kRequestMessage);
  HMODULE library = LoadLibraryW(kHookLibrary);
  auto procedure = library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                 GetProcAddress(library, kHookProcedure)))
                           : nullptr;
  HHOOK hook = procedure ? SetWindowsHookExW(WH_CALLWNDPROC, procedure, library, 0) : nullptr;
  bool ok = request && hook;
  if (ok) {
    // Where no window lies, the desktop's own colour shows.
    COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    // A COLORREF already has the canvas's byte order, so it needs no swap.
    pixels->assign(static_cast<size_t>(w) * h, static_cast<uint32_t>(desktop));
    *width = w;
    *height = h;
    Canvas canvas = {w, h, pixels};
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    // A window that fails to copy is skipped, leaving whatever was painted beneath it, and the
    // grab still succeeds.
    for (size_t i = windows.size(); i-- > 0;) CopyOne(windows[i], request, canvas);
  }
  if (hook) UnhookWindowsHookEx(hook);
  if (library) FreeLibrary(library);
  return ok;
}

}  // namespace screen_grab
