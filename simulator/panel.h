#pragma once
#include <windows.h>

namespace hw {
// Drivers take flag bits above the low 16 (external power, for one) along
// with the level; the panel shows the level part.
inline DWORD PanelFromSent(DWORD sent) { return sent & 0xFFFF; }
}  // namespace hw
