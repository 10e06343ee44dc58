// The taskbar's state, shared by its window code and its painting.
#pragma once
#include <windows.h>

#include "taskbar_layout.h"

namespace taskbar {

const int kTitleWidth = 128;

struct View {
  wchar_t title[kTitleWidth];
  bool start, sip, done;
  bool donePressed;  // the stylus is down on the Done button
  Parts parts;
  HFONT titleFont, buttonFont;
};

void Paint(HDC dc, int width, int height, const View& view);

}  // namespace taskbar
