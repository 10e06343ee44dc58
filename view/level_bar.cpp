#include "view/level_bar.h"

#include "common/shared_resource_ids.h"
#include "view/skin_path.h"

DWORD CurrentLevel;

LevelBar::LevelBar(DeviceProfile* profile, ViewSettings* settings, HMODULE module)
    // barLeft, barWidth, travel, barTop, barBottom, thumbHalf, originX, originY
    : BarGeometry{5, 200, 200, 4, 16, 4, 0, 0},
      dragging(0),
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
  BarGeometry& g = *this;  // the bar's own geometry fields
  if (settings_->skinFolder[0] != 0) {
    if (withIcon) LoadSkinImage(&iconImage, module_, *settings_, L"\\icon.bmp");
    LoadSkinImage(&leftImage, module_, *settings_, L"\\left.bmp");
    LoadSkinImage(&rightImage, module_, *settings_, L"\\right.bmp");
    LoadSkinImage(&thumbImage, module_, *settings_, L"\\sldr.bmp");
    // Sizes come from whatever is loaded; an image with no rows described
    // has width and height 0. A skin whose "\left.bmp" gives no width and
    // height would leave no bar to see or tap: it is laid out as without
    // skin instead.
    if (leftImage.width > 0 && leftImage.height > 0) {
      SkinSizes sizes = {withIcon ? static_cast<int32_t>(iconImage.width) : 0,
                         static_cast<int32_t>(leftImage.width),
                         static_cast<int32_t>(leftImage.height),
                         static_cast<int32_t>(thumbImage.width)};
      g = ComputeBarGeometry(x, y, withIcon, LargeScreen, &sizes);
      return;
    }
  }
  iconImage.Release();
  leftImage.Release();
  rightImage.Release();
  thumbImage.Release();
  g = ComputeBarGeometry(x, y, withIcon, LargeScreen, nullptr);
  if (withIcon) {
    int s = LargeScreen ? 36 : 16;
    icon = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(IDI_PROGRAM),
                                         IMAGE_ICON, s, s, LR_DEFAULTCOLOR));
  }
}

int LevelBar::LevelToX(DWORD level) const {
  return LevelToPosition(*this, level, profile_->minLevel, profile_->maxLevel);
}

DWORD LevelBar::XToLevel(int x) const {
  return PositionToLevel(*this, x, profile_->minLevel, profile_->maxLevel);
}

