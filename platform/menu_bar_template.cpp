#include "menu_bar_template.h"

#include <string.h>

namespace menu_bar {

namespace {

const size_t kHeaderWords = 2;
const size_t kButtonWords = 7;

// Resources are only 2-byte aligned in places; copy rather than cast.
uint16_t Word(const unsigned char* data, size_t index) {
  uint16_t w;
  memcpy(&w, data + index * 2, 2);
  return w;
}

}  // namespace

bool Parse(const void* data, size_t bytes, Template* out) {
  memset(out, 0, sizeof(*out));
  if (!data || bytes < kHeaderWords * 2) return false;
  const auto* p = static_cast<const unsigned char*>(data);
  uint16_t count = Word(p, 1);
  if (count > kMaxButtons) return false;
  if (bytes / 2 < kHeaderWords + kButtonWords * count) return false;
  out->menuId = Word(p, 0);
  for (int i = 0; i < count; ++i) {
    size_t at = kHeaderWords + kButtonWords * static_cast<size_t>(i);
    Button& b = out->buttons[i];
    b.image = Word(p, at);
    b.command = Word(p, at + 1);
    b.state = Word(p, at + 2);
    b.style = Word(p, at + 3);
    b.stringId = Word(p, at + 4);
    b.subMenu = Word(p, at + 6);
  }
  out->count = count;
  return true;
}

// Equal shares, the rounding spread so the last button ends at the edge:
// two buttons are the left and right soft keys.
void ButtonSpan(int index, int count, int width, int* left, int* right) {
  if (count <= 0 || index < 0 || index >= count || width <= 0) {
    *left = *right = 0;
    return;
  }
  *left = static_cast<int>(static_cast<long long>(width) * index / count);
  *right = static_cast<int>(static_cast<long long>(width) * (index + 1) / count);
}

int ButtonAt(int x, int count, int width) {
  for (int i = 0; i < count && i < kMaxButtons; ++i) {
    int left, right;
    ButtonSpan(i, count, width, &left, &right);
    if (x >= left && x < right) return i;
  }
  return -1;
}

}  // namespace menu_bar
