/*
 * Defines the popup's shared state and restarts its auto-close wait: 5 seconds give 10 ticks and a
 * new start time.
 */
#include "popup_state.h"

#include "popup_rules.h"

const wchar_t kPopupClass[] = L"BrelPopup_cLass";

PopupState::PopupState()
    : keyboardHook(nullptr), heldKey(0), closeCountdown(0),
      countdownStart(0), window(nullptr) {}

PopupState Popup;

void RestartCloseCountdown() {
  Popup.closeCountdown = CloseTicksFor(Popup.settings.autoCloseSeconds);
  Popup.countdownStart = GetTickCount();
}
