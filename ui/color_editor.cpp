/*
 * Edits a colour with one slider per byte and keeps the sliders, the preview and the text in step.
 * OnInitDialog spreads color over the sliders; each WM_HSCROLL then rebuilds color from all three
 * positions, rewrites the text and replaces the brush that the next WM_CTLCOLORSTATIC hands to the
 * preview. The brushes belong to the object, whose destructor deletes them.
 */
#include "color_editor.h"

#include <commctrl.h>

#include <initializer_list>
#include <wchar.h>

#include "ui/editor_texts.h"

namespace {

const COLORREF kRed = 0x0000FF;
const COLORREF kGreen = 0x00FF00;
const COLORREF kBlue = 0xFF0000;
// The order matters: slider i edits byte i of the colour, red being the lowest.
const int kSliders[3] = {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE};

}  // namespace

ColorEditor::ColorEditor(LanguageResources* language)
    : EditorDialog(language),
      previewBrush(nullptr),
      redBrush(nullptr),
      greenBrush(nullptr),
      blueBrush(nullptr),
      color(0),
      text(nullptr) {}

ColorEditor::~ColorEditor() {
  for (HBRUSH brush : {previewBrush, redBrush, greenBrush, blueBrush})
    if (brush) DeleteObject(brush);
}

int ColorEditor::OnInitDialog(HWND window, WPARAM, LPARAM) {
  hwnd = window;
  color &= 0xFFFFFF;
  previewBrush = CreateSolidBrush(color);
  redBrush = CreateSolidBrush(kRed);
  greenBrush = CreateSolidBrush(kGreen);
  blueBrush = CreateSolidBrush(kBlue);
  // The caller's buffer still holds the title here; ShowColorText below overwrites it.
  if (text) SetWindowTextW(hwnd, text);
  for (int i = 0; i < 3; ++i) {
    HWND slider = GetDlgItem(hwnd, kSliders[i]);
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 255));
    // For color 0x0080FF the sliders stand at 255, 128 and 0.
    SendMessageW(slider, TBM_SETPOS, TRUE, (color >> (8 * i)) & 0xFF);
  }
  SetCancelText(hwnd, language);
  ShowColorText();
  return 1;
}

int ColorEditor::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      // Null means a control without a brush here; the message then goes on to the base.
      if (INT_PTR brush = OnCtlColorStatic(reinterpret_cast<HWND>(lParam)))
        return static_cast<int>(brush);
      break;
    case WM_HSCROLL:
      OnSliderMoved();
      break;
  }
  return EditorDialog::HandleMessage(window, message, wParam, lParam);
}

INT_PTR ColorEditor::OnCtlColorStatic(HWND control) {
  HBRUSH brush = nullptr;
  switch (GetDlgCtrlID(control)) {
    case IDC_COLOR_PREVIEW:
      brush = previewBrush;
      break;
    case IDC_COLOR_RED_MARK:
      brush = redBrush;
      break;
    case IDC_COLOR_GREEN_MARK:
      brush = greenBrush;
      break;
    case IDC_COLOR_BLUE_MARK:
      brush = blueBrush;
      break;
  }
  return reinterpret_cast<INT_PTR>(brush);
}

void ColorEditor::OnSliderMoved() {
  COLORREF moved = 0;
  for (int i = 0; i < 3; ++i) {
    LRESULT position = SendDlgItemMessageW(hwnd, kSliders[i], TBM_GETPOS, 0, 0);
    moved |= static_cast<COLORREF>(position & 0xFF) << (8 * i);
  }
  color = moved;
  ShowColorText();
  // The new brush is in place before the old one is deleted, so a repaint is not handed a deleted
  // one.
  HBRUSH old = previewBrush;
  previewBrush = CreateSolidBrush(color);
  if (old) DeleteObject(old);
  InvalidateRect(GetDlgItem(hwnd, IDC_COLOR_PREVIEW), nullptr, TRUE);
}

// The colour as "r,g,b" in the caller's buffer (once the title is shown)
// and in the text box.
void ColorEditor::ShowColorText() {
  wchar_t shown[16];
  _snwprintf(shown, 16, L"%d,%d,%d", static_cast<int>(color & 0xFF),
             static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF));
  // _snwprintf adds no terminator when the text fills the buffer; the longest here, 255,255,255,
  // takes 11 of the 16 units.
  shown[15] = 0;
  if (text) wcscpy(text, shown);  // at most 12 of the caller's MAX_PATH units
  SetDlgItemTextW(hwnd, IDC_COLOR_TEXT, shown);
}
