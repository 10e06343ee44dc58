/*
 * Turns a fixed table of keys into pixel rectangles for whatever panel size the caller passes, and
 * turns a point back into a key index. Hit testing goes through the same rectangle calculation
 * that callers use for drawing, so both agree on the edges. Nothing is cached: each call works the
 * place out again from the table's order.
 */
#include "input_panel_keys.h"

namespace input_panel {

namespace {

const int kRows = 4;
const int kUnitsPerRow = 12;

struct KeyPlace {
  int row, units;
  KeyKind kind;
  wchar_t ch;
};

// Left to right, row by row; every row adds up to twelve units.
const KeyPlace kKeys[] = {
    {0, 1, kCharKey, L'1'}, {0, 1, kCharKey, L'2'}, {0, 1, kCharKey, L'3'}, {0, 1, kCharKey, L'4'},
    {0, 1, kCharKey, L'5'}, {0, 1, kCharKey, L'6'}, {0, 1, kCharKey, L'7'}, {0, 1, kCharKey, L'8'},
    {0, 1, kCharKey, L'9'}, {0, 1, kCharKey, L'0'}, {0, 1, kCharKey, L'-'}, {0, 1, kCharKey, L'='},
    {1, 1, kCharKey, L'q'}, {1, 1, kCharKey, L'w'}, {1, 1, kCharKey, L'e'}, {1, 1, kCharKey, L'r'},
    {1, 1, kCharKey, L't'}, {1, 1, kCharKey, L'y'}, {1, 1, kCharKey, L'u'}, {1, 1, kCharKey, L'i'},
    {1, 1, kCharKey, L'o'}, {1, 1, kCharKey, L'p'}, {1, 1, kCharKey, L'['}, {1, 1, kCharKey, L']'},
    {2, 1, kCharKey, L'a'}, {2, 1, kCharKey, L's'}, {2, 1, kCharKey, L'd'}, {2, 1, kCharKey, L'f'},
    {2, 1, kCharKey, L'g'}, {2, 1, kCharKey, L'h'}, {2, 1, kCharKey, L'j'}, {2, 1, kCharKey, L'k'},
    {2, 1, kCharKey, L'l'}, {2, 1, kCharKey, L';'}, {2, 2, kEnterKey, 0},
    {3, 1, kCharKey, L'z'}, {3, 1, kCharKey, L'x'}, {3, 1, kCharKey, L'c'}, {3, 1, kCharKey, L'v'},
    {3, 1, kCharKey, L'b'}, {3, 1, kCharKey, L'n'}, {3, 1, kCharKey, L'm'}, {3, 3, kCharKey, L' '},
    {3, 1, kCharKey, L'.'}, {3, 1, kBackKey, 0},
};
const int kCount = static_cast<int>(sizeof(kKeys) / sizeof(kKeys[0]));

// Unit boundaries scale with the width, so the last key ends at the edge.
int UnitEdge(int unit, int width) { return unit * width / kUnitsPerRow; }
// Multiplying before dividing leaves no gap between rows: at height 81 the edges are 0, 20, 40, 60
// and 81, the last row taking the odd pixel.
int RowEdge(int row, int height) { return row * height / kRows; }

}  // namespace

int KeyCount() { return kCount; }

bool KeyAt(int index, int width, int height, Key* key) {
  if (index < 0 || index >= kCount || !key || width < 0 || height < 0) return false;
  int unit = 0;
  // Sums the units before the key in its own row; keys of earlier rows put the sum back to 0. The
  // '.' key starts at unit 7 + 3 = 10, so at width 240 it spans 200 to 220.
  for (int i = 0; i < index; ++i)  // bounded by the table
    unit = kKeys[i].row == kKeys[index].row ? unit + kKeys[i].units : 0;
  const KeyPlace& s = kKeys[index];
  key->left = UnitEdge(unit, width);
  key->right = UnitEdge(unit + s.units, width);
  key->top = RowEdge(s.row, height);
  key->bottom = RowEdge(s.row + 1, height);
  key->kind = s.kind;
  key->ch = s.ch;
  return true;
}

// Right and bottom edges are exclusive, so a point on a shared edge belongs to one key only.
int KeyIndexAt(int x, int y, int width, int height) {
  Key key;
  for (int i = 0; i < kCount && KeyAt(i, width, height, &key); ++i)
    if (x >= key.left && x < key.right && y >= key.top && y < key.bottom) return i;
  return -1;
}

}  // namespace input_panel
