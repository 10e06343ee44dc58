// Modal editor of a colour: three sliders, a preview and the colour as text.
// The caller sets color and text (a MAX_PATH-unit buffer holding the title), runs
// RunModal(IDD_COLOR_EDITOR, list view) and, after IDOK, takes color; text
// then holds "r,g,b".
#pragma once
#include <windows.h>

#include "ui/editor_dialog.h"
#include "ui/editor_dialogs.h"

class ColorEditor : public EditorDialog {
 public:
  explicit ColorEditor(LanguageResources* language);
  ~ColorEditor();
  ColorEditor(const ColorEditor&) = delete;
  ColorEditor& operator=(const ColorEditor&) = delete;

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  HBRUSH previewBrush;
  HBRUSH redBrush;
  HBRUSH greenBrush;
  HBRUSH blueBrush;
  COLORREF color;  // byte 0 red, 1 green, 2 blue, 3 zero
  wchar_t* text;   // caller's buffer of MAX_PATH units

 private:
  INT_PTR OnCtlColorStatic(HWND control);
  void OnSliderMoved();
  void ShowColorText();
};
