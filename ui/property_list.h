// The property grid on a page's list view: every row a caption over its
// value, a tap opens the row's editor in place (or a modal value editor),
// and the page hears of each committed in-place edit.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "common/language_resources.h"
#include "ui/property_row.h"

// Sent by an in-place control to its list view: lParam is the InlineEditor.
const UINT EndEditMessage = WM_USER + 100;
// Sent by the list to its page after each in-place commit: wParam the row.
const UINT RowChangedMessage = WM_USER + 200;

class InlineEditor;

// A list view row's height (30 pixels, 60 on a large screen): what
// MeasureItem answers, and what a page answers before its list exists.
int MeasureListRow(MEASUREITEMSTRUCT* item);

// No class derives from the list: its destructor need not be virtual.
class PropertyList final {
 public:
  explicit PropertyList(LanguageResources* language);
  ~PropertyList() = default;
  PropertyList(const PropertyList&) = delete;
  PropertyList& operator=(const PropertyList&) = delete;

  // The subclass procedure of the list view.
  virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The in-place controls' notifications end here.
  virtual int OnCommand(HWND window, WPARAM wParam, LPARAM lParam);
  // An item that carries only its data, at index (negative: at the end).
  // Nothing calls it: it keeps its slot in the list's table of operations,
  // between OnCommand and DrawItem, as the list's design fixes it.
  virtual int InsertItem(LPARAM data, int index, int subItem);
  virtual int DrawItem(const DRAWITEMSTRUCT* item);
  virtual int MeasureItem(MEASUREITEMSTRUCT* item);

  // Takes the page's list view and subclasses it; 0 when there is none.
  int Attach(HWND page, int controlId);
  // Appends a row; 0 when it could not be added.
  int AddRow(UINT captionId, void* value, int width, int kind, const wchar_t* const* choiceTexts,
             const int32_t* choiceValues, int choiceCount, void* extra, DWORD flags);
  // Replaces a row's flags; an index past the rows does nothing.
  void SetRowFlags(int index, DWORD flags);
  // Stores and closes an open editor, then opens row index's (-1: none).
  void BeginEdit(int index);
  // Stores the editor's control into its row, closes it, tells the page.
  void EndEdit(InlineEditor* editor);
  // Scrolls the row of an open in-place editor into sight, the editor on
  // it (after the list was resized: the input panel came up, a new layout).
  void KeepOpenRowInView();

  int RowCount() const;
  // The row of item index (and its caption, when asked), or null.
  PropertyRow* Row(int index, wchar_t* caption = nullptr, int captionUnits = 0) const;

  LanguageResources* language;
  HWND hwnd;
  WNDPROC savedProc;

 private:
  static LRESULT CALLBACK SubclassEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Focus to the list view, which stores and closes an open editor.
  void TakeFocus();
  void CloseOpenEditor();
  void DeleteRows();
  void StoreEdit(const PropertyRow& row, HWND control);
  // Where row index's value line lies in the view; false for no such row.
  bool ValueArea(int index, RECT* area) const;
  // Runs the modal editor of a colour, font, point or rectangle row over
  // the list, titled with its caption (a buffer of MAX_PATH units the colour
  // editor may write into); 1 when it ended with OK and wrote the value.
  int RunValueEditor(PropertyRow* row, wchar_t* caption);
};
