#include "ui/menu_bar_source.h"

#include "platform/ce.h"
#include "platform/menu_bar_template.h"

namespace {

const WORD kMenuBarType = 10;  // RT_RCDATA, as the shell reads the bar

bool HoldsMenuBar(HINSTANCE module, UINT menuBarId) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(menuBarId), MAKEINTRESOURCEW(kMenuBarType));
  if (!found) return false;
  DWORD bytes = SizeofResource(module, found);
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  menu_bar::Template bar;
  if (!data || !menu_bar::Parse(data, bytes, &bar)) return false;
  for (int i = 0; i < bar.count; ++i)
    if (!ce::LoadStringW(module, bar.buttons[i].stringId, nullptr, 0)) return false;
  return true;
}

}  // namespace

HINSTANCE MenuBarResources(const LanguageResources& language, UINT menuBarId) {
  if (language.resources && language.resources != language.module &&
      HoldsMenuBar(language.resources, menuBarId))
    return language.resources;
  return language.module;
}
