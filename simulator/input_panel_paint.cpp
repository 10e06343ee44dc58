// The input panel's picture: a grey keyboard of white keys.
#include "input_panel.h"
#include "input_panel_keys.h"

namespace input_panel {

namespace {

const COLORREF kBackground = RGB(0x9C, 0xA4, 0xB4);
const COLORREF kFace = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kPressedFace = RGB(0x31, 0x6A, 0xC5);
const COLORREF kEdge = RGB(0x50, 0x58, 0x68);
const COLORREF kLabel = RGB(0x00, 0x00, 0x00);
const COLORREF kPressedLabel = RGB(0xFF, 0xFF, 0xFF);

// The buffer must hold two characters. The space bar gets an empty text, which Paint takes as
// nothing to draw.
void Label(const Key& key, wchar_t* text) {
  text[1] = 0;
  switch (key.kind) {
    case kEnterKey:
      text[0] = 0x21B5;  // the return arrow
      break;
    case kBackKey:
      text[0] = 0x2190;  // the left arrow
      break;
    default:
      text[0] = key.ch == L' ' ? 0 : key.ch;
  }
}

}  // namespace

// A pressedKey of -1 matches no index, so no key is highlighted. A null font keeps the one already
// selected in the DC.
void Paint(HDC dc, int width, int height, int pressedKey, HFONT font) {
  RECT all = {0, 0, width, height};
  HBRUSH background = CreateSolidBrush(kBackground);
  FillRect(dc, &all, background);
  DeleteObject(background);
  // The gap is taken off each side of a key, so neighbours stand twice that apart: at width 240 a
  // key from 200 to 220 is drawn from 201 to 219. Hit testing knows nothing of it, so a tap in the
  // gap still counts.
  int gap = width > 320 ? 2 : 1;
  HPEN pen = CreatePen(PS_SOLID, 1, kEdge);
  HBRUSH face = CreateSolidBrush(kFace), pressedFace = CreateSolidBrush(kPressedFace);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  Key key;
  for (int i = 0; i < KeyCount() && KeyAt(i, width, height, &key); ++i) {
    bool pressed = i == pressedKey;
    HGDIOBJ oldBrush = SelectObject(dc, pressed ? pressedFace : face);
    RoundRect(dc, key.left + gap, key.top + gap, key.right - gap, key.bottom - gap, 3 * gap, 3 * gap);
    SelectObject(dc, oldBrush);
    wchar_t text[2];
    Label(key, text);
    SetTextColor(dc, pressed ? kPressedLabel : kLabel);
    RECT r = {key.left, key.top, key.right, key.bottom};
    if (text[0]) DrawTextW(dc, text, 1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
  }
  // The DC gets its old objects back first, because GDI objects must not be deleted while
  // selected. The font is not deleted here; it stays the caller's.
  if (oldFont) SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteObject(face);
  DeleteObject(pressedFace);
}

}  // namespace input_panel
