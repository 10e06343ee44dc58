#include "property_list.h"

#include <new>

#include "ui/inline_editor.h"
#include "ui/window_subclass.h"
#include "view/view_settings.h"

namespace {

const int kRowHeight = 30;     // 60 on a large screen
const int kValueLineTop = 11;  // 22 on a large screen

}  // namespace

PropertyList::PropertyList(LanguageResources* language)
    : language(language), hwnd(nullptr), savedProc(nullptr) {}

int PropertyList::Attach(HWND page, int controlId) {
  HWND view = GetDlgItem(page, controlId);
  if (!view) return 0;
  WNDPROC previous = SubclassWindow(view, this, SubclassEntry);
  if (!previous) return 0;
  hwnd = view;
  savedProc = previous;
  return 1;
}

LRESULT CALLBACK PropertyList::SubclassEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PropertyList* list = SubclassedObject<PropertyList>(window);
  if (!list) return DefWindowProcW(window, message, wParam, lParam);
  return list->WindowProc(window, message, wParam, lParam);
}

LRESULT PropertyList::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      DeleteRows();
      break;
    case WM_VSCROLL:
      // Rows must not move under an open editor.
      if (GetFocus() != hwnd) TakeFocus();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The tap opens an editor; the view itself never sees it, so its
      // selection never changes. A second quick tap is a tap too.
      LVHITTESTINFO hit = {};
      hit.pt.x = LOWORD(lParam);
      hit.pt.y = HIWORD(lParam);
      LRESULT index = SendMessageW(hwnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      BeginEdit(index < 0 ? -1 : static_cast<int>(index));
      return 1;
    }
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
  }
  if (message == EndEditMessage && lParam) EndEdit(reinterpret_cast<InlineEditor*>(lParam));
  return CallWindowProcW(savedProc, window, message, wParam, lParam);
}

int PropertyList::OnCommand(HWND, WPARAM, LPARAM) { return 0; }

int PropertyList::InsertItem(LPARAM data, int index, int subItem) {
  LVITEMW item = {};
  item.mask = LVIF_PARAM;
  item.iItem = index < 0 ? RowCount() : index;
  item.iSubItem = subItem;
  item.lParam = data;
  return static_cast<int>(SendMessageW(hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

int MeasureListRow(MEASUREITEMSTRUCT* item) {
  if (!item || item->CtlType != ODT_LISTVIEW) return 0;
  item->itemHeight = LargeScreen ? 2 * kRowHeight : kRowHeight;
  return 1;
}

int PropertyList::MeasureItem(MEASUREITEMSTRUCT* item) { return MeasureListRow(item); }

int PropertyList::AddRow(UINT captionId, void* value, int width, int kind,
                         const wchar_t* const* choiceTexts, const int32_t* choiceValues, int choiceCount,
                         void* extra, DWORD flags) {
  if (!hwnd) return 0;
  PropertyRow* row = new (std::nothrow) PropertyRow;
  if (!row) return 0;
  *row = PropertyRow{value, width, kind, choiceValues, choiceCount, choiceTexts, extra, flags};
  LVITEMW item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = RowCount();
  // The view keeps its own copy of the caption.
  item.pszText = const_cast<wchar_t*>(language ? language->Text(captionId) : L"");
  item.lParam = reinterpret_cast<LPARAM>(row);
  if (SendMessageW(hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)) < 0) {
    delete row;
    return 0;
  }
  return 1;
}

void PropertyList::SetRowFlags(int index, DWORD flags) {
  if (index < 0 || index >= RowCount()) return;
  if (PropertyRow* row = Row(index)) row->flags = flags;
}

int PropertyList::RowCount() const {
  return hwnd ? static_cast<int>(SendMessageW(hwnd, LVM_GETITEMCOUNT, 0, 0)) : 0;
}

PropertyRow* PropertyList::Row(int index, wchar_t* caption, int captionUnits) const {
  if (!hwnd || index < 0) return nullptr;
  LVITEMW item = {};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  if (caption && captionUnits > 0) {
    caption[0] = 0;
    item.mask |= LVIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = captionUnits;
  }
  if (!SendMessageW(hwnd, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
  return reinterpret_cast<PropertyRow*>(item.lParam);
}

void PropertyList::TakeFocus() {
  SetFocus(hwnd);
  // An editor whose "..." button held the focus saw no focus change.
  CloseOpenEditor();
}

void PropertyList::CloseOpenEditor() {
  HWND open = GetDlgItem(hwnd, kInlineControlId);
  if (InlineEditor* editor = InlineEditor::Of(open)) EndEdit(editor);
}

bool PropertyList::ValueArea(int index, RECT* area) const {
  *area = RECT{};
  area->left = LVIR_BOUNDS;
  if (!SendMessageW(hwnd, LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(area))) return false;
  area->left += 2;
  area->top += LargeScreen ? 2 * kValueLineTop : kValueLineTop;
  return true;
}

void PropertyList::KeepOpenRowInView() {
  if (!hwnd) return;
  HWND open = GetDlgItem(hwnd, kInlineControlId);
  InlineEditor* editor = InlineEditor::Of(open);
  if (!editor) return;
  // Scrolled by the view itself, not by a scroll message, which would close
  // the editor; the control does not move with the rows, so it is put back
  // on its row's value line.
  SendMessageW(hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(editor->row), FALSE);
  RECT area;
  if (!ValueArea(editor->row, &area)) return;
  SetWindowPos(open, nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PropertyList::BeginEdit(int index) {
  TakeFocus();
  if (index < 0) return;
  wchar_t caption[MAX_PATH];
  PropertyRow* row = Row(index, caption, MAX_PATH);
  if (!row) return;
  RECT area;
  if (!ValueArea(index, &area)) return;
  if (row->flags & kRowReadOnly) return;
  if (row->kind >= KindText && row->kind <= KindFilePath) {
    InlineEditor* editor = new (std::nothrow) InlineEditor;
    if (!editor) return;
    HINSTANCE instance = language ? language->module : nullptr;
    if (!editor->Open(hwnd, instance, *row, area, index)) delete editor;
    return;
  }
  // The modal kinds send no RowChangedMessage; the row shows its new value.
  if (RunValueEditor(row, caption)) {
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = reinterpret_cast<LPARAM>(row);
    SendMessageW(hwnd, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    InvalidateRect(hwnd, nullptr, TRUE);
  }
}

void PropertyList::EndEdit(InlineEditor* editor) {
  if (PropertyRow* row = Row(editor->row)) StoreEdit(*row, editor->control);
  DestroyWindow(editor->control);
  // Sent, not posted: the page has reacted before the edit is over.
  SendMessageW(GetParent(hwnd), RowChangedMessage, static_cast<WPARAM>(editor->row), 0);
  delete editor;
}

void PropertyList::StoreEdit(const PropertyRow& row, HWND control) {
  if (!row.value) return;
  switch (row.kind) {
    case KindText:
    case KindFilePath:
      if (row.width > 0) GetWindowTextW(control, static_cast<wchar_t*>(row.value), row.width);
      return;
    case KindReal:
    case KindInteger:
    case KindUnsigned:
    case KindHex: {
      wchar_t text[MAX_PATH] = L"";
      GetWindowTextW(control, text, MAX_PATH);
      ParseRowNumber(row, text);
      return;
    }
    case KindChoice: {
      // Nothing chosen keeps the value, with or without choice values.
      LRESULT selected = SendMessageW(control, CB_GETCURSEL, 0, 0);
      if (selected == CB_ERR) return;
      if (row.choiceValues) {
        LRESULT data = SendMessageW(control, CB_GETITEMDATA, selected, 0);
        *static_cast<int32_t*>(row.value) = static_cast<int32_t>(data);
      } else if (row.width > 0) {
        GetWindowTextW(control, static_cast<wchar_t*>(row.value), row.width);
      }
      return;
    }
  }
}

void PropertyList::DeleteRows() {
  // An editor still open is stored and closed while its row exists.
  CloseOpenEditor();
  int count = RowCount();
  for (int i = 0; i < count; ++i) delete Row(i);
  // No item may keep a pointer to a deleted row.
  SendMessageW(hwnd, LVM_DELETEALLITEMS, 0, 0);
}
