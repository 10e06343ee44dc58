// The shell's menu-bar resource, read safely. No windows.h: pure logic.
//
// An RCDATA resource of 16-bit words: the menu identifier, the button count,
// then seven words per button: image, command, state, style, string id, 0,
// sub-menu index.
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace menu_bar {

const uint16_t kNoImage = 0xFFFE;  // I_IMAGENONE
const uint16_t kNoMenu = 0xFFFF;   // NOMENU
const uint16_t kEnabled = 0x04;    // TBSTATE_ENABLED
// A soft-key bar has room for few buttons; a count beyond this is a broken
// resource, not a bar.
const int kMaxButtons = 8;

struct Button {
  uint16_t image, command, state, style, stringId, subMenu;
};

struct Template {
  uint16_t menuId;
  int count;
  Button buttons[kMaxButtons];
};

// Reads `bytes` bytes at `data` into `out`. False, with out emptied, when
// the data is shorter than its count says or the count is out of range.
bool Parse(const void* data, size_t bytes, Template* out);

// Left and right edge of button `index` of `count` spread across `width`.
void ButtonSpan(int index, int count, int width, int* left, int* right);
// The button under x, or -1.
int ButtonAt(int x, int count, int width);

}  // namespace menu_bar
