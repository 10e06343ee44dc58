// Modal editor of a font: face name, size (7 to 50 by the arrows) and the
// bold, italic and smoothed flags. OK writes the face name (at most 31 units
// and a terminator) and the four style bytes; Cancel writes nothing.
#pragma once
#include <windows.h>

#include "ui/editor_dialog.h"
#include "ui/editor_dialogs.h"
#include "ui/font_style.h"

class FontEditor : public EditorDialog {
 public:
  static const int kFaceWidth = 32;

  // style must not be null; title and faceName may be.
  FontEditor(LanguageResources* language, const wchar_t* title, wchar_t* faceName,
             FontStyle* style);

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int OnOK() override;

  const wchar_t* title;
  wchar_t* faceName;  // caller's buffer of kFaceWidth units, or null
  FontStyle* style;
};
