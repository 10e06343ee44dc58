// The first page: the Today item switch, the device mode, every field of
// the device profile and the tap mode. In preset mode the profile follows
// the preset the OEM name selects, and the rows of how the level is
// reached are read-only.
#pragma once
#include "ui/property_page.h"

class SystemPage : public PropertyPage {
 public:
  static const int kModeRow = 1;
  static const int kFirstPresetRow = 2;  // rows 2 to 10 come from a preset
  static const int kLastPresetRow = 10;

  using PropertyPage::PropertyPage;

  int FillRows() override;
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Row flags by the device mode; in preset mode the preset copied into
  // the profile. Then the list repaints.
  void ApplyPreset();
};
