// The rows whose values do not fit an edit box: colours, fonts, points and
// rectangles open their modal editor over the list.
#include "ui/color_editor.h"
#include "ui/font_editor.h"
#include "ui/font_style.h"
#include "ui/property_list.h"
#include "ui/rect_editor.h"

int PropertyList::RunValueEditor(PropertyRow* row, wchar_t* caption) {
  INT_PTR result = 0;
  switch (row->kind) {
    case KindColor: {
      if (!row->value) return 0;
      ColorEditor editor(language);
      editor.color = *static_cast<COLORREF*>(row->value);
      editor.text = caption;  // MAX_PATH units, holding the title
      result = editor.RunModal(IDD_COLOR_EDITOR, hwnd);
      if (result == IDOK) *static_cast<COLORREF*>(row->value) = editor.color;
      break;
    }
    case KindFont: {
      // The editor needs the style bytes; a row without them opens nothing.
      if (!row->extra) return 0;
      FontEditor editor(language, caption, static_cast<wchar_t*>(row->value),
                        static_cast<FontStyle*>(row->extra));
      result = editor.RunModal(IDD_FONT_EDITOR, hwnd);
      break;
    }
    case KindPoint:
    case KindRect: {
      RectEditor editor(language, caption, static_cast<LONG*>(row->value), row->kind);
      result = editor.RunModal(IDD_RECT_EDITOR, hwnd);
      break;
    }
    default:
      return 0;
  }
  return result == IDOK;
}
