// The last page: icon, version and maker line from the template's
// controls, and the appeal drawn below them.
#pragma once
#include "ui/dialog_base.h"

class AboutPage : public DialogBase {
 public:
  explicit AboutPage(LanguageResources* language);

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  void OnPaint(HDC hdc) override;
};
