// How the panel takes a level handed to it. The generic handheld shows
// whatever arrives; a model shows only levels within its range and, on
// external power, expects its addend on what a driver was sent.
#pragma once
#include <windows.h>

#include "hw_state.h"

namespace hw {

// Drivers of the generic handheld take flag bits above the low 16 (external
// power, for one) along with the level; the panel shows the level part.
inline DWORD PanelFromSent(DWORD sent) { return sent & 0xFFFF; }

// A level as the platform backlight driver or the vendor library hands it
// on; false when the panel ignores it (outside the model's range).
bool TakeLevel(State* s, DWORD level);
// A value sent to "BKL1:" or the display escape.
bool TakeSent(State* s, DWORD sent);

}  // namespace hw
