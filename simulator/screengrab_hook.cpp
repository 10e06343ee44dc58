// Copies a top-level window of this process into the shared memory a screen
// grab names, when the grab's request reaches it (see screen_grab.h).
#include <wchar.h>

#include "screen_grab.h"
#include "today_windows.h"

namespace {

// The window as it stands on the screen, frame included, into `head`'s
// pixels; only what the requester made room for.
bool CopyWindow(HWND window, screen_grab::SectionHead* head) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) != head->width ||
      static_cast<uint32_t>(height) != head->height)
    return false;
  // What waits to be painted would be on the screen a moment later.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  void* bits = nullptr;
  HBITMAP bitmap = today::CopyWindowPixels(window, true, width, height, &bits);
  if (!bitmap) return false;
  memcpy(head + 1, bits, static_cast<size_t>(width) * height * 4);
  DeleteObject(bitmap);
  return true;
}

void Answer(HWND window, WPARAM request) {
  wchar_t name[64];
  _snwprintf(name, 64, L"%ls%llu", screen_grab::kSectionPrefix,
             static_cast<unsigned long long>(request));
  name[63] = 0;
  HANDLE section = OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name);
  if (!section) return;
  auto* head = static_cast<screen_grab::SectionHead*>(
      MapViewOfFile(section, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
  if (head) {
    MEMORY_BASIC_INFORMATION info;
    size_t room = VirtualQuery(head, &info, sizeof(info)) ? info.RegionSize : 0;
    size_t need = sizeof(*head) + static_cast<size_t>(head->width) * head->height * 4;
    if (head->width <= static_cast<uint32_t>(screen_grab::kMaxSide) &&
        head->height <= static_cast<uint32_t>(screen_grab::kMaxSide) && need <= room &&
        CopyWindow(window, head))
      head->done = 1;
    UnmapViewOfFile(head);
  }
  CloseHandle(section);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ScreenGrabHook(int code, WPARAM wParam,
                                                                 LPARAM lParam) {
  static const UINT request = RegisterWindowMessageW(screen_grab::kRequestMessage);
  if (code == HC_ACTION && lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (request && sent->message == request && GetAncestor(sent->hwnd, GA_ROOT) == sent->hwnd)
      Answer(sent->hwnd, sent->wParam);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
