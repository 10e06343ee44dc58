#include "language_resources.h"

#include <wchar.h>

#include "common/shared_resource_ids.h"
#include "platform/ce.h"

namespace {
const wchar_t kSuffix[] = L".mui";
// What a caller gets for a number its module lacks: nothing to show, but
// never a null pointer to trip over.
const wchar_t kNoSuchText[] = L"";
}  // namespace

LanguageResources::LanguageResources()
    : module(nullptr), resources(nullptr), noText(kNoSuchText), yesText(kNoSuchText) {
  Load(0);
}

LanguageResources::~LanguageResources() { Unload(); }

void LanguageResources::Load(int useLibrary) {
  Unload();
  wchar_t path[MAX_PATH];
  if (useLibrary && module) {
    DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // The library's name is the module's full name with the suffix; a name
    // that would not fit is not cut short.
    if (length > 0 && length + wcslen(kSuffix) < MAX_PATH) {
      wmemcpy(path + length, kSuffix, wcslen(kSuffix) + 1);
      resources = LoadLibraryW(path);
    }
  }
  if (!resources) resources = module;
  noText = Text(IDS_NO);
  yesText = Text(IDS_YES);
}

void LanguageResources::Unload() {
  if (!resources || resources == module) return;
  FreeLibrary(resources);
  resources = nullptr;
  // The texts lay in the library just freed.
  noText = kNoSuchText;
  yesText = kNoSuchText;
}

const wchar_t* LanguageResources::Text(UINT id) const {
  // No module yet: with a null handle the loader would read the program's
  // table, which in a library is the host's.
  if (!resources) return kNoSuchText;
  const wchar_t* text = ce::LoadStringW(resources, id, nullptr, 0);
  // A library that lacks the text (another module's, or an older one) gives
  // way to the module's own for it.
  if (!text && resources != module && module) text = ce::LoadStringW(module, id, nullptr, 0);
  return text ? text : kNoSuchText;
}
