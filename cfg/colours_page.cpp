/*
 * Binds the six bar colours to list rows, each pointing straight at its slot in CfgView.colors.
 * Captions are computed from the slot number, two apart: slot 0 gives 533, slot 5 gives 543, so
 * renumbering a slot also changes its caption.
 */
#include "cfg/colours_page.h"

#include "cfg/cfg_state.h"
#include "cfg/resource.h"
#include "cfg/row_plan.h"

int ColoursPage::FillRows() {
  COLORREF* c = CfgView.colors;
  // The bar's slots, 0 to 5; the popup's two are on the Popup page.
  const RowPlan rows[] = {
      {IDS_FIRST_COLOUR + 2 * BarLeft, &c[BarLeft], 0, KindColor},
      {IDS_FIRST_COLOUR + 2 * BarRight, &c[BarRight], 0, KindColor},
      {IDS_FIRST_COLOUR + 2 * BarFrame, &c[BarFrame], 0, KindColor},
      {IDS_FIRST_COLOUR + 2 * Thumb, &c[Thumb], 0, KindColor},
      {IDS_FIRST_COLOUR + 2 * ThumbFrame, &c[ThumbFrame], 0, KindColor},
      {IDS_FIRST_COLOUR + 2 * BarText, &c[BarText], 0, KindColor},
  };
  return FillPageRows(this, rows);
}
