// The settings-changed event "LumoraNSEv": the configuration program sets it
// after every apply; every reader (the Today item, the popup) learns of the
// change here and nowhere else.
#pragma once
#include <windows.h>

extern const wchar_t kSettingsEventName[];  // "LumoraNSEv"

// Creates or opens the event (manual reset, not signalled); null when the
// platform gives none, and then no change is ever taken.
HANDLE OpenSettingsEvent();
// True once per apply: the event was signalled, and is reset here so the
// reader reloads only once.
bool TakeSettingsChange(HANDLE event);
// Closes the event and forgets it.
void CloseSettingsEvent(HANDLE* event);
