// The settings-changed event "LumoraNSEv" and the apply count beside it.
//
// The configuration program sets the event after every apply and each
// reader (the Today item, the popup) resets it once it has reloaded. With
// two readers running, the first to reload would take the signal from the
// other, and a signal given while no reader holds the event is gone with its
// last handle. So the writer also counts its applies, before it sets the
// event: a reader reloads when the event is set or the count differs from
// the one its settings were loaded at. A reader whose signal another reset,
// or was gone with its last handle, still sees the count; one that started
// after an apply has loaded that count already and does not reload again.
//
// The count is kept twice: in the settings key ("Apl"), where it stays, and
// in a small shared memory block ("LumoraApl") that lives while a reader
// holds it. The Today item looks on every refresh query; the block is read
// without a call into the system, so each look costs only the event's wait.
// A reader that cannot have the block reads the settings key instead.
#pragma once
#include <windows.h>

extern const wchar_t kSettingsEventName[];  // "LumoraNSEv"
extern const wchar_t kApplyCountValue[];    // "Apl", in the settings key
extern const wchar_t kApplyCountBlock[];    // "LumoraApl", the shared copy

// The writer's side, after the settings are saved: counts the apply (in the
// settings key, then in the shared block), then sets the event.
void SignalSettingsChange();

// What one reader knows of the applies.
struct SettingsReader {
  HANDLE event = nullptr;  // null when the platform gives none
  DWORD loadedApply = 0;   // the apply count its settings were read at
  // The event was already set when the reader opened it, by an apply its
  // first load holds; the signal is left for the other reader.
  bool signalLoaded = false;
  // The shared count, mapped for the reader's lifetime; null when the
  // platform gave none.
  HANDLE block = nullptr;
  volatile LONG* sharedCount = nullptr;
  // Without the block: the settings key, kept open for the count's reads.
  HKEY key = nullptr;
};

// Before the first load: creates or opens the event (manual reset, not
// signalled) and the shared count. A signal it finds set is one the load
// that follows holds.
void OpenSettingsEvent(SettingsReader* reader);
// Before each load of the settings: the count they are read at.
void NoteSettingsLoad(SettingsReader* reader);
// True when an apply is new to this reader, which then reloads (noting the
// count first). A set event is reset here, before the reload, so a signal
// given while the reader reloads stays for its next look.
bool TakeSettingsChange(SettingsReader* reader);
// Closes the event, the shared count and the kept key, and forgets them.
void CloseSettingsEvent(SettingsReader* reader);
