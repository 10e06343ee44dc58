// The Popup page: the popup's buttons, key capture, auto-close time and
// its two colours.
#pragma once
#include "ui/property_page.h"

class PopupPage : public PropertyPage {
 public:
  using PropertyPage::PropertyPage;
  int FillRows() override;
};
