// The Popup page: the popup's buttons, key capture, auto-close time and
// its two colours.
#pragma once
#include "ui/property_page.h"

class PopupPage : public PropertyPage {
 public:
  explicit PopupPage(LanguageResources* language);
  int FillRows() override;
};
