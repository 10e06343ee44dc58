// How a row looks: its fill, the caption in bold on top, the value at the
// bottom left, and for colours the swatch, for fonts the size and the three
// style letters on the right.
#include <wchar.h>

#include "common/gdi_scope.h"
#include "platform/ce.h"
#include "ui/font_style.h"
#include "ui/property_page_dialog.h"
#include "ui/property_list.h"
#include "view/view_settings.h"

namespace {

const COLORREF kOddRowFill = 0xF0F0F0;
const COLORREF kEvenRowFill = 0xFFFFFF;
const BYTE kClearTypeQuality = 5;

struct RowColors {
  COLORREF text, inactive;
};

RowColors ColorsOf(const PropertyRow& row) {
  if (row.flags & kRowReadOnly) return {0x969696, 0xC0C0C0};
  return {0x010101, 0x808080};
}

FontStyle StyleOf(const PropertyRow& row) {
  return row.extra ? *static_cast<const FontStyle*>(row.extra) : FontStyle{};
}

void FillRow(HDC dc, const RECT& r, UINT itemId) {
  OwnedGdi<HBRUSH> fill(CreateSolidBrush(itemId % 2 ? kOddRowFill : kEvenRowFill));
  if (fill) FillRect(dc, &r, fill);
}

void DrawSwatch(HDC dc, const RECT& r, const RECT& t, COLORREF color) {
  OwnedGdi<HBRUSH> brush(CreateSolidBrush(color));
  if (!brush) return;
  SelectedGdi selected(dc, brush);
  Rectangle(dc, r.right - 35, t.top + 4, r.right - 5, r.bottom - 3);
}

// One piece of the font row's right side, right edge at `right`.
void DrawStylePiece(HDC dc, LOGFONTW font, const RECT& t, int right, const wchar_t* text, COLORREF color) {
  OwnedGdi<HFONT> created(CreateFontIndirectW(&font));
  if (!created) return;
  SelectedGdi selected(dc, created);
  RECT box = t;
  box.right = right;
  SetTextColor(dc, color);
  DrawTextW(dc, text, -1, &box, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
}

void DrawFontStyle(HDC dc, const LOGFONTW& caption, const RECT& r, const RECT& t, const PropertyRow& row,
                   const LanguageResources* language, const RowColors& colors) {
  const int scale = LargeScreen ? 2 : 1;
  FontStyle style = StyleOf(row);
  auto text = [language](UINT id) { return language ? language->Text(id) : L""; };
  int right = r.right - 5 * scale;
  LOGFONTW smoothed = caption;
  smoothed.lfQuality = kClearTypeQuality;
  DrawStylePiece(dc, smoothed, t, right, text(IDS_LETTER_SMOOTHED), style.smoothed ? colors.text : colors.inactive);
  right -= 20 * scale;
  LOGFONTW italic = caption;
  italic.lfItalic = TRUE;
  DrawStylePiece(dc, italic, t, right, text(IDS_LETTER_ITALIC), style.italic ? colors.text : colors.inactive);
  right -= 20 * scale;
  // The bold letter and the size share one font.
  LOGFONTW upright = caption;
  upright.lfItalic = FALSE;
  OwnedGdi<HFONT> font(CreateFontIndirectW(&upright));
  if (!font) return;
  SelectedGdi selected(dc, font);
  RECT box = t;
  box.right = right;
  SetTextColor(dc, style.bold ? colors.text : colors.inactive);
  DrawTextW(dc, text(IDS_LETTER_BOLD), -1, &box, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
  wchar_t size[8];
  swprintf(size, 8, L"%d", static_cast<int>(style.size));
  box.right -= 25 * scale;
  SetTextColor(dc, colors.text);
  DrawTextW(dc, size, -1, &box, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
}

}  // namespace

int PropertyList::DrawItem(const DRAWITEMSTRUCT* item) {
  if (!item) return 0;
  wchar_t caption[MAX_PATH];
  const PropertyRow* row = Row(static_cast<int>(item->itemID), caption, MAX_PATH);
  if (!row) return 1;
  HDC dc = item->hDC;
  const RECT& r = item->rcItem;
  const int scale = LargeScreen ? 2 : 1;
  RowColors colors = ColorsOf(*row);
  FillRow(dc, r, item->itemID);
  // Texts lie on the fill.
  int previousMode = SetBkMode(dc, TRANSPARENT);

  RECT t = r;
  t.left += 2;
  t.top -= 2;
  LOGFONTW captionFont = {};
  GetObjectW(ce::GetStockObject(SYSTEM_FONT), sizeof(captionFont), &captionFont);
  captionFont.lfWeight = FW_BOLD;
  OwnedGdi<HFONT> bold(CreateFontIndirectW(&captionFont));
  {
    // The caption, the swatch and the style letters in bold; the value
    // below them in the list's own font.
    SelectedGdi selected(dc, bold);
    SetTextColor(dc, colors.text);
    t.top += scale;
    DrawTextW(dc, caption, -1, &t, DT_SINGLELINE);
    t.left += 2;
    if (row->kind == KindColor && row->value) DrawSwatch(dc, r, t, *static_cast<const COLORREF*>(row->value));
    if (row->kind == KindFont) DrawFontStyle(dc, captionFont, r, t, *row, language, colors);
  }

  wchar_t value[MAX_PATH];
  FormatRowValue(*row, value, MAX_PATH);
  SetTextColor(dc, colors.text);
  t.bottom -= 2 * scale;
  DrawTextW(dc, value, -1, &t, DT_SINGLELINE | DT_BOTTOM);
  SetBkMode(dc, previousMode);
  return 1;
}
