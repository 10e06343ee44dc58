// The short-lived editor of one row: an edit box or drop-down list laid over
// the row's value line, bound to its control like the list to its view.
#pragma once
#include <windows.h>

#include "ui/property_row.h"

const int kInlineControlId = 1234;

// No class derives from the editor: its destructor need not be virtual.
class InlineEditor final {
 public:
  InlineEditor();
  ~InlineEditor() = default;
  InlineEditor(const InlineEditor&) = delete;
  InlineEditor& operator=(const InlineEditor&) = delete;

  // The subclass procedure of the control.
  virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Creates the control of row (kinds 1 to 7) over area as a child of the
  // list view, filled from the value and focused; false when it cannot.
  bool Open(HWND listView, HINSTANCE instance, const PropertyRow& value, const RECT& area,
            int rowIndex);
  // The editor bound to an in-place control, or null.
  static InlineEditor* Of(HWND control);

  WNDPROC savedProc;
  HWND control;
  HWND browseButton;
  int row;

 private:
  static LRESULT CALLBACK SubclassEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND CreateControl(HWND listView, HINSTANCE instance, const PropertyRow& value, RECT area);
  void FillChoices(const PropertyRow& value);
  void AddBrowseButton(HINSTANCE instance);
  void Browse();
};
