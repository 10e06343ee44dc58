#include "inline_editor.h"

#include <commdlg.h>
#include <wchar.h>

#include "platform/ce.h"
#include "ui/property_list.h"
#include "ui/window_subclass.h"

namespace {

const int kBrowseButtonId = 1;
const int kChoiceListHeight = 200;  // room below the value line for the list
const DWORD kExplorerDialog = 0x00080000;

bool IsTextKind(int kind) { return kind == KindText || kind == KindFilePath; }

// Text kinds keep room for the terminator, so what the box shows is what is
// stored; number kinds are limited to width characters.
WPARAM TextLimit(const PropertyRow& value) {
  if (value.width <= 0) return 0;  // the platform's maximum
  if (IsTextKind(value.kind) && value.width > 1) return static_cast<WPARAM>(value.width - 1);
  return static_cast<WPARAM>(value.width);
}

// The file dialog's library is loaded when a "..." button is pressed, not
// at every start of the programs that carry editors: few starts ever need
// it, and loading it costs as much as a page of rows.
BOOL OpenFileDialog(OPENFILENAMEW* dialog) {
  HMODULE library = LoadLibraryW(ce::kFileDialogLibrary);
  if (!library) return FALSE;
  auto open = reinterpret_cast<BOOL(WINAPI*)(OPENFILENAMEW*)>(
      reinterpret_cast<void*>(ce::GetProcAddressW(library, L"GetOpenFileNameW")));
  BOOL chosen = open ? open(dialog) : FALSE;
  FreeLibrary(library);
  return chosen;
}

}  // namespace

InlineEditor::InlineEditor() : savedProc(nullptr), control(nullptr), browseButton(nullptr), row(-1) {}

InlineEditor* InlineEditor::Of(HWND window) {
  return window ? SubclassedObject<InlineEditor>(window) : nullptr;
}

bool InlineEditor::Open(HWND listView, HINSTANCE instance, const PropertyRow& value, const RECT& area,
                        int rowIndex) {
  if (value.kind < KindText || value.kind > KindFilePath) return false;
  row = rowIndex;
  control = CreateControl(listView, instance, value, area);
  if (!control) return false;
  savedProc = SubclassWindow(control, this, SubclassEntry);
  if (!savedProc) {
    DestroyWindow(control);
    control = nullptr;
    return false;
  }
  if (value.kind == KindFilePath) AddBrowseButton(instance);
  SetFocus(control);
  if (value.kind != KindChoice) {
    SendMessageW(control, EM_SETSEL, 0, -1);
    SendMessageW(control, EM_LIMITTEXT, TextLimit(value), 0);
  }
  return true;
}

HWND InlineEditor::CreateControl(HWND listView, HINSTANCE instance, const PropertyRow& value, RECT area) {
  wchar_t text[MAX_PATH] = L"";
  DWORD style = WS_CHILD | WS_VISIBLE;
  const wchar_t* windowClass = L"EDIT";
  if (value.kind == KindChoice) {
    windowClass = L"COMBOBOX";
    style |= WS_VSCROLL | CBS_DROPDOWNLIST;
    area.bottom += kChoiceListHeight;
  } else {
    style |= WS_BORDER;
    if (IsTextKind(value.kind)) style |= ES_AUTOHSCROLL;
    if (value.kind == KindUnsigned) style |= ES_NUMBER;
    FormatRowValue(value, text, MAX_PATH);
  }
  HWND created = CreateWindowExW(0, windowClass, text, style, area.left, area.top,
                                 area.right - area.left, area.bottom - area.top, listView,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kInlineControlId)),
                                 instance, nullptr);
  if (!created) return nullptr;
  // The list view's own font, so the box reads like the value it covers.
  SendMessageW(created, WM_SETFONT, SendMessageW(listView, WM_GETFONT, 0, 0), 0);
  control = created;
  if (value.kind == KindChoice) FillChoices(value);
  return created;
}

void InlineEditor::FillChoices(const PropertyRow& value) {
  wchar_t current[MAX_PATH] = L"";
  if (!value.choiceValues) FormatRowValue(value, current, MAX_PATH);
  for (int i = 0; i < value.choiceCount; ++i) {
    const wchar_t* text = value.choiceTexts && value.choiceTexts[i] ? value.choiceTexts[i] : L"";
    LRESULT index = SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (index < 0) continue;
    if (value.choiceValues) {
      SendMessageW(control, CB_SETITEMDATA, index, static_cast<LPARAM>(value.choiceValues[i]));
      // Every equal entry in turn: the last one stays selected.
      if (value.value && value.choiceValues[i] == *static_cast<const int32_t*>(value.value))
        SendMessageW(control, CB_SETCURSEL, index, 0);
    } else if (value.value && wcscmp(current, text) == 0) {
      SendMessageW(control, CB_SETCURSEL, index, 0);
    }
  }
}

void InlineEditor::AddBrowseButton(HINSTANCE instance) {
  RECT r;
  GetWindowRect(control, &r);
  int w = r.right - r.left, h = r.bottom - r.top;
  browseButton = CreateWindowExW(0, L"BUTTON", L"...", WS_CHILD | WS_VISIBLE, w - h - 1, 0, h, h - 2,
                                 control, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBrowseButtonId)),
                                 instance, nullptr);
  if (browseButton) SendMessageW(browseButton, WM_SETFONT, SendMessageW(control, WM_GETFONT, 0, 0), 0);
}

void InlineEditor::Browse() {
  wchar_t file[MAX_PATH] = L"";
  GetWindowTextW(control, file, MAX_PATH);
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = nullptr;
  dialog.lpstrFilter = L"All (*.*)\0*.*\0";
  dialog.lpstrFile = file;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrTitle = L"Open File";
  dialog.Flags = kExplorerDialog;
  HWND edit = control;
  BOOL chosen = OpenFileDialog(&dialog);
  // The dialog has no owner: the list stays usable meanwhile, and a tap on
  // it may have closed this editor.
  if (!IsWindow(edit) || Of(edit) != this) return;
  if (chosen) SetWindowTextW(edit, file);
  SetFocus(edit);
}

LRESULT InlineEditor::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Taken first: ending the edit deletes this editor.
  WNDPROC saved = savedProc;
  switch (message) {
    case WM_KILLFOCUS:
      if (browseButton && reinterpret_cast<HWND>(wParam) == browseButton) break;
      SendMessageW(GetParent(window), EndEditMessage, 0, reinterpret_cast<LPARAM>(this));
      return CallWindowProcW(saved, window, message, wParam, lParam);
    case WM_COMMAND:
      if (LOWORD(wParam) == kBrowseButtonId && browseButton &&
          reinterpret_cast<HWND>(lParam) == browseButton)
        Browse();
      return CallWindowProcW(saved, window, message, wParam, lParam);
    case WM_DESTROY:
      if (browseButton) DestroyWindow(browseButton);
      browseButton = nullptr;
      break;
  }
  return CallWindowProcW(saved, window, message, wParam, lParam);
}

LRESULT CALLBACK InlineEditor::SubclassEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  InlineEditor* editor = Of(window);
  if (!editor) return DefWindowProcW(window, message, wParam, lParam);
  return editor->WindowProc(window, message, wParam, lParam);
}
