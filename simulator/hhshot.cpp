// The handheld's whole screen as a person sees it, every program's windows
// on it, into a 32-bit BMP file (./handheld shot):
//
//   hhshot FILE.bmp
//
// Exit 0 once written, 1 when the screen is not up or could not be grabbed,
// 2 on a wrong command line.
#include <stdio.h>
#include <windows.h>

#include <vector>

#include "bmp_file.h"
#include "screen_grab.h"
#include "screen_input.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    fwprintf(stderr, L"usage: hhshot FILE.bmp\n");
    return 2;
  }
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  if (!screen_input::JoinHandheld() || !screen_grab::Compose(&width, &height, &pixels)) {
    fwprintf(stderr, L"hhshot: the handheld's screen is not up\n");
    return 1;
  }
  for (uint32_t& c : pixels)  // COLORREF -> 0x00RRGGBB
    c = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  return today::WriteBmp(argv[1], pixels.data(), width, height) ? 0 : 1;
}
