// The View page: language, skin, units, font, alignment and thumb of the
// brightness bar.
#pragma once
#include "ui/property_page.h"

class ViewPage : public PropertyPage {
 public:
  using PropertyPage::PropertyPage;
  int FillRows() override;
};
