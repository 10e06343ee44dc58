#include "rect_editor.h"

#include <commctrl.h>

#include <initializer_list>
#include <stdio.h>
#include <wchar.h>

#include "ui/editor_texts.h"

namespace {

const int kLowest = -100;
const int kHighest = 1000;
const int kTextWidth = 20;

// Constant texts of the program: they stay under a language library.
const wchar_t* const kLabels[4] = {L"Лево", L"Верх", L"Право", L"Низ"};

int EditId(int line) { return IDC_RECT_EDIT0 + line; }
int SpinId(int line) { return IDC_RECT_SPIN0 + line; }
int LabelId(int line) { return IDC_RECT_LABEL0 + line; }

// The up-down's position is a 16-bit number: a value outside the range
// starts the arrows at the range's nearer end, not at its low 16 bits
// (66000 would otherwise start them at 464).
LONG ArrowStart(LONG value) {
  if (value < kLowest) return kLowest;
  if (value > kHighest) return kHighest;
  return value;
}

// UDM_SETRANGE's word: the upper end in the low 16 bits, the lower end in
// the high 16 bits, each as a 16-bit signed number.
LPARAM RangeWord(int lower, int upper) {
  DWORD word = static_cast<WORD>(upper) | (static_cast<DWORD>(static_cast<WORD>(lower)) << 16);
  return static_cast<LPARAM>(word);
}

void ShowLine(HWND dialog, int line, LONG value) {
  SetDlgItemTextW(dialog, LabelId(line), kLabels[line]);
  HWND spin = GetDlgItem(dialog, SpinId(line));
  SendMessageW(spin, UDM_SETRANGE, 0, RangeWord(kLowest, kHighest));
  SendMessageW(spin, UDM_SETPOS, 0, static_cast<WORD>(ArrowStart(value)));
  // Setting the position rewrote the box. It shows the stored value itself,
  // so OK without a change keeps a value the arrows cannot reach.
  wchar_t text[kTextWidth];
  _snwprintf(text, kTextWidth, L"%ld", static_cast<long>(value));
  text[kTextWidth - 1] = 0;
  SetDlgItemTextW(dialog, EditId(line), text);
}

void HideLine(HWND dialog, int line) {
  for (int id : {LabelId(line), EditId(line), SpinId(line)}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
}

// A text that is no number leaves the value as it was.
void ReadLine(HWND dialog, int line, LONG* value) {
  wchar_t text[kTextWidth];
  GetDlgItemTextW(dialog, EditId(line), text, kTextWidth);
  long parsed = 0;
  if (swscanf(text, L"%ld", &parsed) == 1) *value = static_cast<LONG>(parsed);
}

}  // namespace

RectEditor::RectEditor(LanguageResources* language, const wchar_t* title, LONG* values, int kind)
    : EditorDialog(language), title(title), values(values), kind(kind) {}

int RectEditor::LineCount() const { return kind == KindPoint ? 2 : 4; }

int RectEditor::OnInitDialog(HWND window, WPARAM, LPARAM) {
  hwnd = window;
  if (title) SetWindowTextW(hwnd, title);
  SetCancelText(hwnd, language);
  if (!values) return 1;
  for (int line = 0; line < LineCount(); ++line) ShowLine(hwnd, line, values[line]);
  for (int line = LineCount(); line < 4; ++line) HideLine(hwnd, line);
  return 1;
}

int RectEditor::OnOK() {
  if (values)
    for (int line = 0; line < LineCount(); ++line) ReadLine(hwnd, line, &values[line]);
  EndDialog(hwnd, IDOK);
  return 1;
}
