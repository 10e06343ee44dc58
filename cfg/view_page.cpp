/*
 * Binds the view settings in CfgView to the rows of one list: choices, a folder, an opacity and a
 * font. The font row alone takes two pointers, the name as its value and the style bytes as its
 * extra.
 */
#include "cfg/view_page.h"

#include "cfg/cfg_state.h"
#include "cfg/choice_texts.h"
#include "cfg/resource.h"
#include "cfg/row_plan.h"

namespace {

// Limits typing to three characters, so up to 999 can be entered; it is no range check.
const int kOpacityDigits = 3;
// With the terminator this makes 32 units, the size of a LOGFONT face name.
const int kFontNameUnits = 31;

}  // namespace

int ViewPage::FillRows() {
  ViewSettings& v = CfgView;
  // Each choice row's count must match its texts: 3 for units and alignment, 4 for thumb shapes.
  const RowPlan rows[] = {
      {IDS_LANGUAGE, &v.language, 0, KindChoice, Choices.languages, kChoicePositions, 2, nullptr},
      {IDS_SKIN_FOLDER, v.skinFolder, ViewSettings::kSkinFolderWidth, KindText, nullptr, nullptr, 0,
       nullptr},
      {IDS_SKIN_OPACITY, &v.skinOpacity, kOpacityDigits, KindUnsigned, nullptr, nullptr, 0, nullptr},
      {IDS_UNITS_MODE, &v.unitsMode, 0, KindChoice, Choices.units, kChoicePositions, 3, nullptr},
      // The font editor edits the name and the four style bytes after it.
      {IDS_FONT, v.fontName, kFontNameUnits, KindFont, nullptr, nullptr, 0, &v.fontSize},
      {IDS_UNITS_ALIGN, &v.unitsAlign, 0, KindChoice, Choices.alignments, kChoicePositions, 3, nullptr},
      {IDS_THUMB, &v.thumbShape, 0, KindChoice, Choices.thumbShapes, kChoicePositions, 4, nullptr},
  };
  return FillPageRows(this, rows);
}
