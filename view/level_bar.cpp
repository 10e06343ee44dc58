#include "view/level_bar.h"

#include <stdio.h>
#include <wchar.h>

#include "common/module_folder.h"
#include "engine/level_steps.h"
#include "view/bar_font.h"
#include "view/bar_geometry.h"

DWORD CurrentLevel;

namespace {

const int kIconResource = 51021;
const DWORD kPathChars = 260;
const UINT kMouseMove = 0x200;
const UINT kMouseDown = 0x201;
const UINT kMouseUp = 0x202;

// Appends text to the path in buffer; false (buffer unchanged) when the
// whole would not fit in chars units with its terminator. text is read at
// most textChars units: a field that lost its terminator stops there.
bool Append(wchar_t* buffer, size_t chars, const wchar_t* text, size_t textChars) {
  size_t used = wcsnlen(buffer, chars);
  size_t add = wcsnlen(text, textChars);
  if (used + add >= chars) return false;
  wmemcpy(buffer + used, text, add);
  buffer[used + add] = 0;
  return true;
}

// The skin folder with file appended: module folder, skinFolder, file.
bool SkinPath(HMODULE module, const ViewSettings& settings, const wchar_t* file,
              wchar_t* path) {
  path[0] = 0;
  // A folder name that lost its terminator names nothing.
  if (wcsnlen(settings.skinFolder, ViewSettings::kSkinFolderWidth) ==
      ViewSettings::kSkinFolderWidth)
    return false;
  if (!GetModuleFolder(module, path, kPathChars)) return false;
  return Append(path, kPathChars, settings.skinFolder, ViewSettings::kSkinFolderWidth) &&
         Append(path, kPathChars, file, kPathChars);
}

void LoadSkinImage(SkinImage* image, HMODULE module, const ViewSettings& settings,
                   const wchar_t* file) {
  wchar_t path[kPathChars];
  // A path that cannot be built is a missing file: the image stays as it was.
  if (SkinPath(module, settings, file, path)) image->LoadFile(path);
}

}  // namespace

LevelBar::LevelBar(DeviceProfile* profile, ViewSettings* settings, HMODULE module)
    : dragging(0),
      barLeft(5),
      barWidth(200),
      travel(200),
      barTop(4),
      barBottom(16),
      thumbHalf(4),
      originX(0),
      originY(0),
      grabOffset(0),
      icon(nullptr),
      profile_(profile),
      settings_(settings),
      module_(module) {}

LevelBar::~LevelBar() {
  if (icon) DestroyIcon(icon);
  iconImage.Release();
  leftImage.Release();
  rightImage.Release();
  thumbImage.Release();
}

void LevelBar::Layout(int x, int y, int withIcon) {
  if (icon) DestroyIcon(icon);
  icon = nullptr;
  CurrentLevel = profile_->minLevel;
  BarGeometry g;
  if (settings_->skinFolder[0] == 0) {
    iconImage.Release();
    leftImage.Release();
    rightImage.Release();
    thumbImage.Release();
    g = ComputeBarGeometry(x, y, withIcon, LargeScreen, nullptr);
    if (withIcon) {
      int s = LargeScreen ? 36 : 16;
      icon = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(kIconResource),
                                           IMAGE_ICON, s, s, LR_DEFAULTCOLOR));
    }
  } else {
    if (withIcon) LoadSkinImage(&iconImage, module_, *settings_, L"\\icon.bmp");
    LoadSkinImage(&leftImage, module_, *settings_, L"\\left.bmp");
    LoadSkinImage(&rightImage, module_, *settings_, L"\\right.bmp");
    LoadSkinImage(&thumbImage, module_, *settings_, L"\\sldr.bmp");
    // Sizes come from whatever is loaded; an image with no rows described
    // has width and height 0.
    SkinSizes sizes = {withIcon ? static_cast<int32_t>(iconImage.width) : 0,
                       static_cast<int32_t>(leftImage.width),
                       static_cast<int32_t>(leftImage.height),
                       static_cast<int32_t>(thumbImage.width)};
    g = ComputeBarGeometry(x, y, withIcon, LargeScreen, &sizes);
  }
  barLeft = g.barLeft;
  barWidth = g.barWidth;
  travel = g.travel;
  barTop = g.barTop;
  barBottom = g.barBottom;
  thumbHalf = g.thumbHalf;
  originX = g.originX;
  originY = g.originY;
}

namespace {

BarGeometry GeometryOf(const LevelBar& bar) {
  BarGeometry g;
  g.barLeft = bar.barLeft;
  g.barWidth = bar.barWidth;
  g.travel = bar.travel;
  g.barTop = bar.barTop;
  g.barBottom = bar.barBottom;
  g.thumbHalf = bar.thumbHalf;
  g.originX = bar.originX;
  g.originY = bar.originY;
  return g;
}

}  // namespace

int LevelBar::LevelToX(DWORD level) const {
  return LevelToPosition(GeometryOf(*this), level, profile_->minLevel, profile_->maxLevel);
}

DWORD LevelBar::XToLevel(int x) const {
  return PositionToLevel(GeometryOf(*this), x, profile_->minLevel, profile_->maxLevel);
}

namespace {

void DrawShapes(const LevelBar& bar, const ViewSettings& settings, HDC hdc, int p) {
  if (bar.icon) DrawIconEx(hdc, bar.originX + 3, bar.originY + 2, bar.icon, 0, 0, 0, nullptr,
                           DI_NORMAL);
  HPEN barPen = CreatePen(PS_SOLID, 1, settings.colors[BarFrame]);
  HBRUSH rightBrush = CreateSolidBrush(settings.colors[BarRight]);
  HGDIOBJ oldPen = SelectObject(hdc, barPen);
  HGDIOBJ oldBrush = SelectObject(hdc, rightBrush);
  RoundRect(hdc, bar.barLeft, bar.barTop, bar.barLeft + bar.barWidth, bar.barBottom, 6, 6);

  HBRUSH leftBrush = CreateSolidBrush(settings.colors[BarLeft]);
  SelectObject(hdc, leftBrush);
  RoundRect(hdc, bar.barLeft, bar.barTop, p, bar.barBottom, 6, 6);

  HBRUSH thumbBrush = CreateSolidBrush(settings.colors[Thumb]);
  HPEN thumbPen = CreatePen(PS_SOLID, 1, settings.colors[ThumbFrame]);
  SelectObject(hdc, thumbBrush);
  SelectObject(hdc, thumbPen);
  int l = p - 3, t = bar.barTop - 2, r = p + 3, b = bar.barBottom + 2;
  switch (settings.thumbShape) {
    case ThumbRectangle: Rectangle(hdc, l, t, r, b); break;
    case ThumbRoundedRectangle: RoundRect(hdc, l, t, r, b, 4, 4); break;
    case ThumbEllipse: Ellipse(hdc, l, t, r, b); break;
    default: break;  // ThumbNone, and any unknown shape: no thumb
  }

  SelectObject(hdc, oldPen);
  SelectObject(hdc, oldBrush);
  DeleteObject(barPen);
  DeleteObject(thumbPen);
  DeleteObject(rightBrush);
  DeleteObject(leftBrush);
  DeleteObject(thumbBrush);
}

void DrawUnits(const LevelBar& bar, const ViewSettings& settings, const DeviceProfile& profile,
               HDC hdc) {
  HFONT font = CreateBarFont(settings);
  HGDIOBJ oldFont = SelectObject(hdc, font);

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

  SelectObject(hdc, oldFont);
  DeleteObject(font);
}

}  // namespace

void LevelBar::Draw(HDC hdc) {
  SetBkMode(hdc, TRANSPARENT);
  int p = LevelToX(CurrentLevel);
  if (p & 1) p += 1;
  if (rightImage.bits) {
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

void LevelBar::OnMouse(UINT message, LPARAM lParam) {
  // Client coordinates, unsigned 16-bit each; a 64-bit lParam's upper half
  // carries nothing.
  int x = static_cast<int>(lParam & 0xFFFF);
  int y = static_cast<int>((lParam >> 16) & 0xFFFF);
  if (message == kMouseUp) {
    dragging = 0;
    grabOffset = 0;
    return;
  }
  if (message != kMouseDown && message != kMouseMove) return;
  bool follow = dragging != 0;
  if (message == kMouseDown && x >= barLeft && x <= barLeft + barWidth && y >= barTop &&
      y <= barBottom) {
    DWORD level = CurrentLevel;
    int t = LevelToX(level);
    if (settings_->tapMode != TapSlider) {
      dragging = 1;
      follow = true;
    } else if (x >= t && x - t <= 2 * thumbHalf) {
      dragging = 1;
      grabOffset = x - t;
      follow = true;
    } else {
      DWORD next = x > t ? StepLevelUp(level, profile_->maxLevel, profile_->step)
                         : StepLevelDown(level, profile_->minLevel, profile_->step);
      CurrentLevel = next;
      profile_->SetLevel(next);
    }
  }
  if (!follow) return;
  if (x - grabOffset >= barLeft && x <= barLeft + barWidth) {
    DWORD next = XToLevel(x);
    CurrentLevel = next;
    profile_->SetLevel(next);
  }
}
