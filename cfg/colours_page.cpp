#include "cfg/colours_page.h"

#include <new>

#include "cfg/cfg_state.h"
#include "cfg/resource.h"

ColoursPage::ColoursPage(LanguageResources* language) : PropertyPage(language) {}

int ColoursPage::FillRows() {
  list = new (std::nothrow) PropertyList(language);
  if (!list || !PropertyPage::FillRows()) return 0;
  // The bar's slots, 0 to 5; the popup's two are on the Popup page.
  for (int slot = BarLeft; slot <= BarText; ++slot)
    list->AddRow(IDS_FIRST_COLOUR + 2 * slot, &CfgView.colors[slot], 0, KindColor, nullptr, nullptr, 0,
                 nullptr, 0);
  return 1;
}
