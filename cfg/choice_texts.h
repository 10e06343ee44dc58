// The texts of the choice rows, taken from the language texts once at
// start and kept for the whole run; a choice's value is its position.
#pragma once
#include <stdint.h>

#include "common/language_resources.h"

struct ChoiceTexts {
  const wchar_t* thumbShapes[4];
  const wchar_t* alignments[3];
  const wchar_t* tapModes[2];
  const wchar_t* languages[2];
  const wchar_t* units[3];
  const wchar_t* deviceModes[2];  // the OEM name, then "manual"
  const wchar_t* yesNo[2];
};

extern ChoiceTexts Choices;
// 0, 1, 2, 3: the values of the choices above, by position.
extern const int32_t kChoicePositions[4];

void LoadChoiceTexts(const LanguageResources& language);
