// Which module a program's menu bar comes from.
#pragma once
#include <windows.h>

#include "common/language_resources.h"

// The language library when it holds the menu-bar resource menuBarId with
// the module's own buttons (the same commands) and a text for each of them;
// otherwise the module's own bar, so that a library made for another program
// or another version, or a broken one, never leaves the program without its
// soft keys or with keys that do nothing.
HINSTANCE MenuBarResources(const LanguageResources& language, UINT menuBarId);
