// The torch's white full-screen window, ended by the lift of the stylus.
#pragma once
#include <windows.h>

#include "ui/dialog_base.h"

extern const wchar_t kTorchClass[];

class TorchDialog : public DialogBase {
 public:
  explicit TorchDialog(LanguageResources* language);

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override;
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};
