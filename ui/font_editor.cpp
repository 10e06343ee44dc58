/*
 * Fills the dialog's controls from the caller's font on opening and reads them back on OK. Both
 * steps work through the stored pointers, so the face buffer and style must outlive the dialog. A
 * null face buffer is skipped both ways.
 */
#include "font_editor.h"

#include <commctrl.h>

#include "engine/bounded_text.h"
#include "ui/editor_texts.h"

namespace {

const int kSmallestSize = 7;
const int kLargestSize = 50;

BYTE Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
}

}  // namespace

FontEditor::FontEditor(LanguageResources* language, const wchar_t* title, wchar_t* faceName,
                       FontStyle* style)
    : EditorDialog(language), title(title), faceName(faceName), style(style) {}

int FontEditor::OnInitDialog(HWND window, WPARAM, LPARAM) {
  hwnd = window;
  if (title) SetWindowTextW(hwnd, title);
  SetCancelText(hwnd, language);
  SetLanguageText(hwnd, IDC_FONT_BOLD, language, IDS_FONT_BOLD);
  SetLanguageText(hwnd, IDC_FONT_ITALIC, language, IDS_FONT_ITALIC);
  SetLanguageText(hwnd, IDC_FONT_SMOOTHED, language, IDS_FONT_SMOOTHED);
  if (faceName) {
    // The caller's buffer may hold no terminator within its width.
    wchar_t face[kFaceWidth];
    CopyBoundedText(face, kFaceWidth, faceName, kFaceWidth);
    SetDlgItemTextW(hwnd, IDC_FONT_FACE, face);
  }
  CheckDlgButton(hwnd, IDC_FONT_BOLD, style->bold ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwnd, IDC_FONT_ITALIC, style->italic ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwnd, IDC_FONT_SMOOTHED, style->smoothed ? BST_CHECKED : BST_UNCHECKED);
  HWND spin = GetDlgItem(hwnd, IDC_FONT_SIZE_SPIN);
  // The upper limit goes in the low word, the lower in the high word. The range comes before the
  // position, which the control pulls to the nearest limit: a size of 60 opens as 50.
  SendMessageW(spin, UDM_SETRANGE, 0, MAKELPARAM(kLargestSize, kSmallestSize));
  SendMessageW(spin, UDM_SETPOS, 0, MAKELPARAM(style->size, 0));
  return 1;
}

int FontEditor::OnOK() {
  if (faceName) GetDlgItemTextW(hwnd, IDC_FONT_FACE, faceName, kFaceWidth);
  style->bold = Checked(hwnd, IDC_FONT_BOLD);
  style->italic = Checked(hwnd, IDC_FONT_ITALIC);
  style->smoothed = Checked(hwnd, IDC_FONT_SMOOTHED);
  LRESULT position = SendDlgItemMessageW(hwnd, IDC_FONT_SIZE_SPIN, UDM_GETPOS, 0, 0);
  // The position is in the low word; the mask drops the error flag above it, and sizes up to 50
  // fit the byte.
  style->size = static_cast<BYTE>(position & 0xFF);
  EndDialog(hwnd, IDOK);
  return 1;
}
