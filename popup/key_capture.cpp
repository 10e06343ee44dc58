#include "key_capture.h"

#include "platform/ce.h"
#include "popup_dialog.h"
#include "popup_state.h"
#include "view/level_step.h"

namespace {

bool IsArrow(DWORD key) { return key >= VK_LEFT && key <= VK_DOWN; }

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code < 0) return CallNextHookEx(Popup.keyboardHook, code, wParam, lParam);
  // The record's first field is the virtual key.
  DWORD key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode;
  if (wParam == WM_KEYDOWN && IsArrow(key)) {
    // A keyboard repeats the down while the key is held; only a new press
    // starts the ticks again.
    if (Popup.heldKey != key) RestartTicks();
    Popup.heldKey = key;
    return 1;  // captured: the key goes no further
  }
  if (wParam == WM_KEYUP) {
    Popup.heldKey = 0;
    StepLevel(key);
    if (IsArrow(key)) return 1;
  }
  return CallNextHookEx(Popup.keyboardHook, code, wParam, lParam);
}

}  // namespace

void InstallKeyCapture(HINSTANCE module) {
  Popup.keyboardHook = ce::SetWindowsHookExW(kCeKeyboardLowLevelHook, KeyboardHook, module, 0);
}

void RemoveKeyCapture() {
  if (Popup.keyboardHook) UnhookWindowsHookEx(Popup.keyboardHook);
  Popup.keyboardHook = nullptr;
}

void StepLevel(DWORD key) {
  if (IsArrow(key)) {
    StepAndWriteLevel(&Popup.profile,
                      key == VK_UP || key == VK_RIGHT ? StepTowardMax : StepTowardMin);
    if (Popup.window) InvalidateRect(Popup.window, nullptr, FALSE);
  }
  RestartCloseCountdown();
}
