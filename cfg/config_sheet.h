// The program's property sheet: the five pages, the menu bar with apply and
// cancel, and the apply that writes what the pages edited.
#pragma once
#include "ui/property_sheet.h"

class ConfigSheet : public PropertySheet {
 public:
  explicit ConfigSheet(LanguageResources* language);

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND window, WPARAM wParam, LPARAM lParam) override;
  int OnOK() override;

  // Saves the profile and the view settings, registers the Today item and
  // tells running readers; results are not reported.
  void Apply();
};
