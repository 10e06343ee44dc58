// Where a module's texts come from: itself, or the language library
// named after its file with ".mui" appended.
#pragma once
#include <windows.h>

class LanguageResources {
 public:
  LanguageResources();
  ~LanguageResources();
  LanguageResources(const LanguageResources&) = delete;
  LanguageResources& operator=(const LanguageResources&) = delete;

  void Load(int useLibrary);
  void Unload();
  // A text of resources, as a pointer into the loaded module; the module's
  // own when a language library lacks it; an empty text (never null) when
  // neither holds such a terminated text.
  const wchar_t* Text(UINT id) const;

  HMODULE module;
  HMODULE resources;
  const wchar_t* noText;   // IDS_NO (common/shared_resource_ids.h)
  const wchar_t* yesText;  // IDS_YES
};
