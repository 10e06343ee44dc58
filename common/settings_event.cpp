/*
 * Wraps a named event as a polled flag that says the settings have changed.
 */
#include "settings_event.h"

const wchar_t kSettingsEventName[] = L"LumoraNSEv";

HANDLE OpenSettingsEvent() { return CreateEventW(nullptr, TRUE, FALSE, kSettingsEventName); }

// A timeout of 0 makes this a test that never blocks. Resetting before the caller reloads lets a
// change signalled during the reload show up at the next call; several signals before one call
// count as one.
bool TakeSettingsChange(HANDLE event) {
  if (!event || WaitForSingleObject(event, 0) != WAIT_OBJECT_0) return false;
  ResetEvent(event);
  return true;
}

void CloseSettingsEvent(HANDLE* event) {
  if (*event) CloseHandle(*event);
  *event = nullptr;
}
