// The Colours page: the six colours of the brightness bar.
#pragma once
#include "ui/property_page.h"

class ColoursPage : public PropertyPage {
 public:
  using PropertyPage::PropertyPage;
  int FillRows() override;
};
