/*
 * Draws the whole bar into the caller's device context, back to front: the band covers everything,
 * then the icon, title and buttons go over it in the boxes the view carries. Nothing is kept
 * between calls. Pens and brushes are made and deleted here, while the fonts stay the caller's.
 */
#include "taskbar_window.h"

namespace taskbar {

namespace {

// The Windows Mobile taskbar: a dark blue band with white writing.
const COLORREF kTop = RGB(0x1E, 0x5A, 0xC0);
const COLORREF kBottom = RGB(0x00, 0x2A, 0x78);
const COLORREF kText = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kDoneFace = RGB(0x3C, 0x8C, 0xE6);
const COLORREF kDonePressed = RGB(0x10, 0x30, 0x70);

// Multiplies before dividing, so integer steps stay fine: from 30 to 0 at row 12 of 24 gives 15.
// The height must not be zero; Band's loop does not run then.
int Mix(int from, int to, int y, int height) { return from + (to - from) * y / height; }

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT r = {left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Band(HDC dc, int width, int height) {
  for (int y = 0; y < height; ++y)  // at most the bar's height
    Fill(dc, 0, y, width, y + 1,
         RGB(Mix(GetRValue(kTop), GetRValue(kBottom), y, height),
             Mix(GetGValue(kTop), GetGValue(kBottom), y, height),
             Mix(GetBValue(kTop), GetBValue(kBottom), y, height)));
}

// The four-coloured flag of the start menu.
void StartIcon(HDC dc, const Box& box) {
  int size = box.bottom - box.top;
  // The added 1 keeps the squares apart on a small bar: a size of 24 gives squares of 6, a gap of
  // 1 and a margin of 5.
  int unit = size / 4, gap = size / 26 + 1;
  int x = box.left + (size - 2 * unit - gap) / 2, y = box.top + (size - 2 * unit - gap) / 2;
  Fill(dc, x, y, x + unit, y + unit, RGB(0xF0, 0x50, 0x22));
  Fill(dc, x + unit + gap, y, x + 2 * unit + gap, y + unit, RGB(0x7F, 0xBA, 0x00));
  Fill(dc, x, y + unit + gap, x + unit, y + 2 * unit + gap, RGB(0x00, 0xA4, 0xEF));
  Fill(dc, x + unit + gap, y + unit + gap, x + 2 * unit + gap, y + 2 * unit + gap,
       RGB(0xFF, 0xB9, 0x00));
}

// A small keyboard: the input panel's button.
void SipIcon(HDC dc, const Box& box) {
  int h = box.bottom - box.top, w = box.right - box.left;
  int kw = w * 6 / 10, kh = h * 4 / 10;
  int x = box.left + (w - kw) / 2, y = box.top + (h - kh) / 2;
  HPEN pen = CreatePen(PS_SOLID, h > 30 ? 2 : 1, kText);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // Without the null brush, Rectangle would fill the keyboard and hide the band behind it.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, x, y, x + kw, y + kh);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  // At least one pixel, or the keys would vanish on a low bar. The same unit spaces the two rows.
  int key = kh / 5 > 0 ? kh / 5 : 1;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) {
      int kx = x + key + col * (kw - 2 * key) / 4, ky = y + key + row * 2 * key;
      Fill(dc, kx, ky, kx + key, ky + key, kText);
    }
}

void DoneButton(HDC dc, const Box& box, bool pressed, HFONT font) {
  int h = box.bottom - box.top, w = box.right - box.left;
  int inset = h / 7;
  HPEN pen = CreatePen(PS_SOLID, h > 30 ? 2 : 1, kText);
  HBRUSH face = CreateSolidBrush(pressed ? kDonePressed : kDoneFace);
  HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, face);
  // As wide as it is high, so a circle centred in the wider box: 36 by 24 gives an inset of 3 and
  // a diameter of 18.
  Ellipse(dc, box.left + (w - (h - 2 * inset)) / 2, box.top + inset,
          box.left + (w + (h - 2 * inset)) / 2, box.bottom - inset);
  // The old objects go back first, since GDI does not delete a pen or brush still selected.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(face);
  DeleteObject(pen);
  HGDIOBJ oldFont = SelectObject(dc, font);
  RECT text = {box.left, box.top, box.right, box.bottom};
  DrawTextW(dc, L"ok", -1, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

}  // namespace

void Paint(HDC dc, int width, int height, const View& view) {
  Band(dc, width, height);
  // Both settings also serve the "ok" label, which DoneButton draws without setting its own.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kText);
  if (view.start) StartIcon(dc, view.parts.start);
  HGDIOBJ oldFont = SelectObject(dc, view.titleFont);
  const Box& t = view.parts.title;
  RECT title = {t.left, t.top, t.right, t.bottom};
  // DT_NOPREFIX shows an ampersand in a window's title as it is, not as an underline.
  DrawTextW(dc, view.title, -1, &title, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  if (view.sip) SipIcon(dc, view.parts.sip);
  if (view.done) DoneButton(dc, view.parts.done, view.donePressed, view.buttonFont);
}

}  // namespace taskbar
