#include "ui/menu_bar_source.h"

#include "platform/ce.h"
#include "platform/menu_bar_template.h"

namespace {

const WORD kMenuBarType = 10;  // RT_RCDATA, as the shell reads the bar

bool ReadBar(HINSTANCE module, UINT menuBarId, menu_bar::Template* bar) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(menuBarId), MAKEINTRESOURCEW(kMenuBarType));
  if (!found) return false;
  DWORD bytes = SizeofResource(module, found);
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  return data && menu_bar::Parse(data, bytes, bar);
}

// A library translates the bar, it does not change it: the same buttons
// giving the same commands as the program's own, each with its text. A bar
// with other commands (another program's, another version's) would show
// buttons that do nothing.
bool TranslatesBar(HINSTANCE library, UINT menuBarId, const menu_bar::Template& own) {
  menu_bar::Template bar;
  if (!ReadBar(library, menuBarId, &bar) || bar.count != own.count) return false;
  for (int i = 0; i < bar.count; ++i) {
    const menu_bar::Button& b = bar.buttons[i];
    if (b.command != own.buttons[i].command || b.subMenu != own.buttons[i].subMenu) return false;
    if (!ce::LoadStringW(library, b.stringId, nullptr, 0)) return false;
  }
  return true;
}

}  // namespace

HINSTANCE MenuBarResources(const LanguageResources& language, UINT menuBarId) {
  if (!language.resources || language.resources == language.module) return language.module;
  menu_bar::Template own;
  // Without a bar of its own the program has none (the shell refuses it).
  if (!ReadBar(language.module, menuBarId, &own)) return language.module;
  return TranslatesBar(language.resources, menuBarId, own) ? language.resources : language.module;
}
