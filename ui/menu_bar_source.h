// Which module a program's menu bar comes from.
#pragma once
#include <windows.h>

#include "common/language_resources.h"

// The language library when it holds the menu-bar resource menuBarId and a
// text for each of its buttons; otherwise the module's own bar, so that a
// library made for another program or another version never leaves the
// program without its soft keys.
HINSTANCE MenuBarResources(const LanguageResources& language, UINT menuBarId);
