// The base of the modal value editors: pop-up dialogs that keep themselves
// where a person sees them whole, inside the part of the screen the shell
// leaves visible (below the taskbar, above the input panel when it is up),
// when they open and whenever the panel goes up or down.
#pragma once
#include <windows.h>

#include "ui/dialog_base.h"

class EditorDialog : public DialogBase {
 public:
  explicit EditorDialog(LanguageResources* language) : DialogBase(language) {}
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  ~EditorDialog() = default;
};

// Moves the window into the shell's visible desktop when it does not lie
// inside it: centred there, its top kept in sight when it is taller. A
// window already inside stays where it is.
void KeepInVisibleDesktop(HWND window);
