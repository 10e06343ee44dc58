// Starts the configuration program that lies next to a module.
#pragma once
#include <windows.h>

// Starts "Cfg.exe" from the folder of module; nothing when it cannot start.
void LaunchConfig(HMODULE module);
