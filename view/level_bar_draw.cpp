// Drawing the bar: skin images in columns, or GDI shapes, and the units
// text.
#include <stdio.h>
#include <wchar.h>

#include "common/gdi_scope.h"
#include "view/bar_font.h"
#include "view/bar_geometry.h"
#include "view/level_bar.h"

namespace {

void DrawShapes(const LevelBar& bar, const ViewSettings& settings, HDC hdc, int p) {
  if (bar.icon) DrawIconEx(hdc, bar.originX + 3, bar.originY + 2, bar.icon, 0, 0, 0, nullptr,
                           DI_NORMAL);
  OwnedGdi<HPEN> barPen(CreatePen(PS_SOLID, 1, settings.colors[BarFrame]));
  OwnedGdi<HBRUSH> rightBrush(CreateSolidBrush(settings.colors[BarRight]));
  OwnedGdi<HBRUSH> leftBrush(CreateSolidBrush(settings.colors[BarLeft]));
  OwnedGdi<HBRUSH> thumbBrush(CreateSolidBrush(settings.colors[Thumb]));
  OwnedGdi<HPEN> thumbPen(CreatePen(PS_SOLID, 1, settings.colors[ThumbFrame]));
  SelectedGdi pen(hdc, barPen);
  SelectedGdi brush(hdc, rightBrush);
  RoundRect(hdc, bar.barLeft, bar.barTop, bar.barLeft + bar.barWidth, bar.barBottom, 6, 6);

  brush.Select(leftBrush);
  RoundRect(hdc, bar.barLeft, bar.barTop, p, bar.barBottom, 6, 6);

  brush.Select(thumbBrush);
  pen.Select(thumbPen);
  int l = p - 3, t = bar.barTop - 2, r = p + 3, b = bar.barBottom + 2;
  switch (settings.thumbShape) {
    case ThumbRectangle: Rectangle(hdc, l, t, r, b); break;
    case ThumbRoundedRectangle: RoundRect(hdc, l, t, r, b, 4, 4); break;
    case ThumbEllipse: Ellipse(hdc, l, t, r, b); break;
    default: break;  // ThumbNone, and any unknown shape: no thumb
  }
}

void DrawUnits(const LevelBar& bar, const ViewSettings& settings, const DeviceProfile& profile,
               HDC hdc) {
  OwnedGdi<HFONT> font(CreateBarFont(settings));
  SelectedGdi selected(hdc, font);

  wchar_t text[24];
  if (settings.unitsMode == UnitsPercent)
    swprintf(text, sizeof text / sizeof text[0], L"%d %%",
             static_cast<int>(LevelPercent(CurrentLevel, profile.minLevel, profile.maxLevel)));
  else
    swprintf(text, sizeof text / sizeof text[0], L"%d", static_cast<int>(CurrentLevel));

  RECT rc = {bar.barLeft + 10, bar.barTop, bar.barLeft + bar.barWidth - 20, bar.barBottom - 1};
  SetTextColor(hdc, settings.colors[BarText]);
  // Only the three alignment flags pass: a stored value is no licence for
  // other text-drawing flags.
  UINT align = settings.unitsAlign <= AlignRight ? settings.unitsAlign : AlignLeft;
  DrawTextW(hdc, text, -1, &rc, align | DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

void LevelBar::Draw(HDC hdc) {
  SetBkMode(hdc, TRANSPARENT);
  int p = LevelToX(CurrentLevel);
  if (p & 1) p += 1;
  // The skin draws when both halves of the bar can be drawn; otherwise the
  // shapes, so a bar is always seen (a missing thumb or icon is left out).
  if (leftImage.Drawable() && rightImage.Drawable()) {
    BYTE opacity = static_cast<BYTE>(settings_->skinOpacity & 0xFF);
    int split = p + thumbHalf - barLeft;  // columns of the lit part
    iconImage.BlendOnto(hdc, originX + 2, originY, opacity, 0, -1);
    rightImage.BlendOnto(hdc, p + thumbHalf, barTop, opacity, split, -1);
    leftImage.BlendOnto(hdc, barLeft, barTop, opacity, 0, split);
    thumbImage.BlendOnto(hdc, p, barTop, opacity, 0, -1);
  } else {
    DrawShapes(*this, *settings_, hdc, p);
  }
  if (settings_->unitsMode != UnitsNone) DrawUnits(*this, *settings_, *profile_, hdc);
}

