#include "view/settings_event.h"

#include "engine/registry_values.h"
#include "engine/settings_key.h"
#include "platform/ce.h"

const wchar_t kSettingsEventName[] = L"LumoraNSEv";
const wchar_t kApplyCountValue[] = L"Apl";
const wchar_t kApplyCountBlock[] = L"LumoraApl";

namespace {

// The shared count, created as zero by the first process that opens it;
// null (and no handle kept) when the platform gives none, or the name is
// another object's.
volatile LONG* MapSharedCount(HANDLE* block) {
  *block = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG),
                              kApplyCountBlock);
  if (!*block) return nullptr;
  void* view = MapViewOfFile(*block, FILE_MAP_WRITE, 0, 0, sizeof(LONG));
  if (view) return static_cast<volatile LONG*>(view);
  CloseHandle(*block);
  *block = nullptr;
  return nullptr;
}

void UnmapSharedCount(HANDLE block, volatile LONG* count) {
  UnmapViewOfFile(const_cast<LONG*>(count));
  CloseHandle(block);
}

// 0 before the first apply; a value of another type or size counts as 0.
// From the shared block when the reader has it, else through the reader's
// kept key; a key deleted since (the settings removed and written anew) is
// opened again.
DWORD ReadApplyCount(SettingsReader* reader) {
  if (reader->sharedCount) return static_cast<DWORD>(*reader->sharedCount);
  DWORD count = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!reader->key && !OpenSettingsKey(false, &reader->key)) {
      reader->key = nullptr;
      return 0;
    }
    LONG found = QueryDwordValue(reader->key, kApplyCountValue, &count, ListedType);
    if (found != ERROR_KEY_DELETED) return found == ERROR_SUCCESS ? count : 0;
    RegCloseKey(reader->key);
    reader->key = nullptr;
  }
  return 0;
}

bool EventSet(HANDLE event) { return event && WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }

}  // namespace

void SignalSettingsChange() {
  HKEY key;
  if (OpenSettingsKey(true, &key)) {
    DWORD count = 0;
    ReadDwordValue(key, kApplyCountValue, &count, ListedType);
    WriteDwordValue(key, kApplyCountValue, count + 1);  // wraps; readers compare for difference
    RegCloseKey(key);
  }
  HANDLE block;
  if (volatile LONG* shared = MapSharedCount(&block)) {
    InterlockedIncrement(const_cast<LONG*>(shared));  // older platforms take a plain pointer
    UnmapSharedCount(block, shared);
  }
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, kSettingsEventName);
  if (!event) return;
  EventModify(event, EVENT_SET);
  CloseHandle(event);
}

void OpenSettingsEvent(SettingsReader* reader) {
  reader->event = CreateEventW(nullptr, TRUE, FALSE, kSettingsEventName);
  reader->sharedCount = MapSharedCount(&reader->block);
  // The writer saves before it signals, so the load after this holds it.
  reader->signalLoaded = EventSet(reader->event);
}

void NoteSettingsLoad(SettingsReader* reader) { reader->loadedApply = ReadApplyCount(reader); }

bool TakeSettingsChange(SettingsReader* reader) {
  bool set = EventSet(reader->event);
  if (!set) reader->signalLoaded = false;
  // A writer that only sets the event is still heard.
  bool changed = (set && !reader->signalLoaded) || ReadApplyCount(reader) != reader->loadedApply;
  if (!changed) return false;
  reader->signalLoaded = false;
  if (set) EventModify(reader->event, EVENT_RESET);
  return true;
}

void CloseSettingsEvent(SettingsReader* reader) {
  if (reader->event) CloseHandle(reader->event);
  reader->event = nullptr;
  if (reader->sharedCount) UnmapSharedCount(reader->block, reader->sharedCount);
  reader->sharedCount = nullptr;
  reader->block = nullptr;
  if (reader->key) RegCloseKey(reader->key);
  reader->key = nullptr;
}
