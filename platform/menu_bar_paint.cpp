/*
 * Paints the whole bar from its window state: the background first, then for each button the
 * pressed fill, the separator and the label, each over the one before. Nothing is kept between
 * calls. Button edges come from ButtonSpan, which the hit test uses too, so a tap lands on the
 * button that is seen.
 */
#include "menu_bar_window.h"

namespace menu_bar {

namespace {

// A Windows Mobile soft-key bar: dark, a lighter top edge, white labels.
const COLORREF kTop = RGB(0x5A, 0x5A, 0x5A);
const COLORREF kBottom = RGB(0x14, 0x14, 0x14);
const COLORREF kEdge = RGB(0x9A, 0x9A, 0x9A);
const COLORREF kSeparator = RGB(0x70, 0x70, 0x70);
const COLORREF kPressed = RGB(0x31, 0x6A, 0xC5);
const COLORREF kText = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kDisabledText = RGB(0x80, 0x80, 0x80);

// `height` must not be 0. From 90 to 20 over 10 rows, row 5 gives 55 and row 9 gives 27; `to`
// itself is not reached.
int Mix(int from, int to, int y, int height) { return from + (to - from) * y / height; }

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT r = {left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Background(HDC dc, const RECT& client) {
  int height = client.bottom - client.top;
  if (height <= 0) return;
  for (int y = 0; y < height; ++y) {  // at most the bar's height
    COLORREF c = RGB(Mix(GetRValue(kTop), GetRValue(kBottom), y, height),
                     Mix(GetGValue(kTop), GetGValue(kBottom), y, height),
                     Mix(GetBValue(kTop), GetBValue(kBottom), y, height));
    Fill(dc, client.left, client.top + y, client.right, client.top + y + 1, c);
  }
  Fill(dc, client.left, client.top, client.right, client.top + 1, kEdge);
}

}  // namespace

void Paint(HDC dc, const RECT& client, const Window& window) {
  Background(dc, client);
  int width = client.right - client.left, height = client.bottom - client.top;
  HGDIOBJ oldFont = window.font ? SelectObject(dc, window.font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  int count = window.layout.count;
  for (int i = 0; i < count && i < kMaxButtons; ++i) {
    int left, right;
    ButtonSpan(i, count, width, &left, &right);
    // The highlight goes while the stylus is off the button, though `pressed` stays set. Starting
    // at row 1 keeps the light top edge visible.
    if (i == window.pressed && window.inside) Fill(dc, left, 1, right, height, kPressed);
    if (i > 0) Fill(dc, left, height / 4, left + 1, height - height / 4, kSeparator);
    bool enabled = (window.layout.buttons[i].state & kEnabled) != 0;
    SetTextColor(dc, enabled ? kText : kDisabledText);
    RECT text = {left + 2, 1, right - 2, height};
    DrawTextW(dc, window.texts[i], -1, &text,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  // The window owns its font and deletes it later, so it must not stay selected in the dc.
  if (oldFont) SelectObject(dc, oldFont);
}

}  // namespace menu_bar
