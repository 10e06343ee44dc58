// The brightness bar: layout from a skin or fixed sizes, drawing for the
// cached level, and stylus input turned into levels.
#pragma once
#include <windows.h>

#include "engine/device_profile.h"
#include "view/bar_geometry.h"
#include "view/skin_image.h"
#include "view/view_settings.h"

// The level last read from or written to the engine, shared with the host.
extern DWORD CurrentLevel;

// The bar's geometry fields (barLeft, barWidth, travel, barTop, barBottom,
// thumbHalf, originX, originY) are its own: the arithmetic of bar_geometry.h
// works on them in place.
class LevelBar : public BarGeometry {
 public:
  // The bar works on its host's records.
  LevelBar(DeviceProfile* profile, ViewSettings* settings, HMODULE module);
  ~LevelBar();
  LevelBar(const LevelBar&) = delete;
  LevelBar& operator=(const LevelBar&) = delete;

  void Layout(int x, int y, int withIcon);
  void Draw(HDC hdc);
  void OnMouse(UINT message, LPARAM lParam);
  int LevelToX(DWORD level) const;
  DWORD XToLevel(int x) const;

  int dragging;
  SkinImage iconImage;
  SkinImage leftImage;
  SkinImage rightImage;
  SkinImage thumbImage;
  int grabOffset;
  HICON icon;

 private:
  DeviceProfile* profile_;
  ViewSettings* settings_;
  HMODULE module_;
};
