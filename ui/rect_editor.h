// Modal editor of a point (KindPoint: left, top) or a rectangle (KindRect:
// left, top, right, bottom). OK writes exactly two or four values; Cancel
// writes nothing. values may be null: the lines stay empty and OK writes
// nothing.
#pragma once
#include <windows.h>

#include "ui/editor_dialog.h"
#include "ui/editor_dialogs.h"
#include "ui/property_row.h"

class RectEditor : public EditorDialog {
 public:
  RectEditor(LanguageResources* language, const wchar_t* title, LONG* values, int kind);

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int OnOK() override;

  const wchar_t* title;
  LONG* values;  // 2 values for KindPoint, 4 for any other kind
  int kind;

 private:
  int LineCount() const;
};
