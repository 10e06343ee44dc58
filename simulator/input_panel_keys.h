// Where the input panel's keys lie. No windows.h: pure arithmetic.
#pragma once

namespace input_panel {

// What a key gives: a character, or the Enter or Backspace key.
enum KeyKind { kCharKey, kEnterKey, kBackKey };

struct Key {
  int left, top, right, bottom;
  KeyKind kind;
  wchar_t ch;  // the character of a kCharKey (a space for the space bar)
};

// Four rows of twelve key units each, spread over the panel's width and
// height: digits, three rows of letters with Enter, Space and Backspace.
int KeyCount();
// Key `index` (0 .. KeyCount() - 1) of a panel of that size; false past them.
bool KeyAt(int index, int width, int height, Key* key);
// The key under (x, y), or -1.
int KeyIndexAt(int x, int y, int width, int height);

}  // namespace input_panel
