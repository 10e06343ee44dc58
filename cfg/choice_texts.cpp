/*
 * Collects the choice rows' texts in one global table that holds pointers, not copies, so the
 * strings behind them must stay in place while the table is used.
 */
#include "cfg/choice_texts.h"

#include "cfg/oem_name.h"
#include "cfg/resource.h"

ChoiceTexts Choices;
// Four entries cover the longest list, thumbShapes; a list with more choices would need more
// positions here.
const int32_t kChoicePositions[4] = {0, 1, 2, 3};

void LoadChoiceTexts(const LanguageResources& language) {
  Choices.thumbShapes[0] = language.Text(IDS_NONE);
  Choices.thumbShapes[1] = language.Text(IDS_THUMB_RECTANGLE);
  Choices.thumbShapes[2] = language.Text(IDS_THUMB_ROUNDED);
  Choices.thumbShapes[3] = language.Text(IDS_THUMB_ELLIPSE);
  Choices.alignments[0] = language.Text(IDS_ALIGN_LEFT);
  Choices.alignments[1] = language.Text(IDS_ALIGN_CENTER);
  Choices.alignments[2] = language.Text(IDS_ALIGN_RIGHT);
  Choices.tapModes[0] = language.Text(IDS_TAP_DEFAULT);
  Choices.tapModes[1] = language.Text(IDS_TAP_SLIDER);
  Choices.languages[0] = language.Text(IDS_LANGUAGE_BUILT_IN);
  Choices.languages[1] = language.Text(IDS_LANGUAGE_LIBRARY);
  Choices.units[0] = language.Text(IDS_NONE);
  Choices.units[1] = language.Text(IDS_UNITS_PERCENT);
  Choices.units[2] = language.Text(IDS_UNITS_VALUE);
  // The System page fills the name in when it is built.
  Choices.deviceModes[0] = OemName;
  Choices.deviceModes[1] = language.Text(IDS_DEVICE_MANUAL);
  // The negative text comes first so that position equals flag: 0 picks noText, 1 picks yesText.
  Choices.yesNo[0] = language.noText;
  Choices.yesNo[1] = language.yesText;
}
